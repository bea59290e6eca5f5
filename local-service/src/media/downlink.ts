import { SessionDescription } from '@livekit/protocol';
import { MediaStream, type RTCRtpTransceiver } from 'werift';
import { forwardTrack, packetsSentBy } from './forwarding';
import type { PublishedTrack, SignalMessage } from './participant';
import { createServerPeer, gathered } from './peerConfig';

interface Forwarding {
  transceiver: RTCRtpTransceiver;
  stop: () => void;
}

/** How the server forwards the room's tracks to one participant, whichever connection carries them. */
export interface Subscriptions {
  add(track: PublishedTrack): void;
  remove(trackSid: string): void;
  packetsSent(): number;
  close(): void;
}

/**
 * The subscriber connection of one participant (the two-connection signalling): the server offers
 * it one sending audio section per track it hears, the stream id naming the publisher and the track
 * ("PA_…|TR_…") so that the SDK files it under the right participant. One offer is out at a time;
 * changes made while it is out are offered together once it is answered.
 */
export class Downlink implements Subscriptions {
  readonly pc = createServerPeer();
  private readonly forwarding = new Map<string, Forwarding>();
  private offerId = 0;
  private offering = false;
  private again = false;
  private closed = false;

  constructor(
    private readonly send: (message: SignalMessage) => void,
    private readonly failed: (what: string, error: unknown) => void,
  ) {}

  add(track: PublishedTrack): void {
    if (this.closed || this.forwarding.has(track.sid)) return;
    const transceiver = this.pc.addTransceiver('audio', {
      direction: 'sendonly',
      streams: [new MediaStream({ id: `${track.ownerSid}|${track.sid}` })],
    });
    this.forwarding.set(track.sid, { transceiver, stop: forwardTrack(track, transceiver) });
    void this.negotiate();
  }

  remove(trackSid: string): void {
    const forwarding = this.forwarding.get(trackSid);
    if (!forwarding) return;
    forwarding.stop();
    this.forwarding.delete(trackSid);
    // Not 'inactive': werift writes an inactive section with port 0, which the browser takes as
    // rejected and stops; when that section carried the bundle, the browser moves every other
    // section to a new transport this server never sets up, and nothing it forwards arrives any
    // more. A recvonly section keeps the bundle; the browser answers it inactive and ends the track.
    forwarding.transceiver.setDirection('recvonly');
    void this.negotiate();
  }

  /**
   * The client's answer to the offer that is out. Clients differ in the id they answer with: the
   * offer's own, or 0; only an answer that names an earlier offer is stale.
   */
  async answer(description: SessionDescription): Promise<void> {
    if (this.closed || !this.offering || (description.id !== 0 && description.id !== this.offerId)) return;
    try {
      await this.pc.setRemoteDescription({ type: 'answer', sdp: description.sdp });
    } catch (error) {
      this.failed('the subscriber answer could not be applied', error);
    } finally {
      // Taken or refused, this offer is over: a bad answer must not hold back every later one.
      this.offering = false;
      if (this.again) {
        this.again = false;
        await this.negotiate();
      }
    }
  }

  packetsSent(): number {
    let sent = 0;
    for (const { transceiver } of this.forwarding.values()) sent += packetsSentBy(transceiver);
    return sent;
  }

  close(): void {
    this.closed = true;
    for (const forwarding of this.forwarding.values()) forwarding.stop();
    this.forwarding.clear();
    void this.pc.close();
  }

  private async negotiate(): Promise<void> {
    if (this.offering) {
      this.again = true;
      return;
    }
    this.offering = true;
    try {
      const offer = await this.pc.createOffer();
      await this.pc.setLocalDescription(offer);
      await gathered(this.pc);
      if (this.closed) return;
      this.offerId += 1;
      this.send({ case: 'offer', value: new SessionDescription({ type: 'offer', sdp: this.pc.localDescription?.sdp ?? offer.sdp, id: this.offerId }) });
    } catch (error) {
      this.offering = false;
      this.failed('the subscriber offer could not be made', error);
    }
  }
}
