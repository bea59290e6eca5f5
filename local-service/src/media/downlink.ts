import { SessionDescription } from '@livekit/protocol';
import { MediaStream, RtpPacket, type RTCRtpTransceiver } from 'werift';
import type { PublishedTrack, SignalMessage } from './participant';
import { createServerPeer, gathered } from './peerConfig';

interface Forwarding {
  transceiver: RTCRtpTransceiver;
  stop: () => void;
}

/** The sending side of one forwarded packet: a copy without the publisher's header extensions. */
function copyForSubscriber(packet: RtpPacket): RtpPacket {
  const copy = RtpPacket.deSerialize(packet.serialize());
  copy.header.extensions = [];
  copy.header.extension = false;
  return copy;
}

/**
 * The subscriber connection of one participant: the server offers it one sending audio section
 * per track it hears, the stream id naming the publisher and the track ("PA_…|TR_…") so that the
 * SDK files it under the right participant. Offers go one at a time; changes made while one is
 * out are offered together once it is answered.
 */
export class Downlink {
  readonly pc = createServerPeer();
  private readonly forwarding = new Map<string, Forwarding>();
  private offerId = 0;
  private offering = false;
  private again = false;
  private closed = false;

  constructor(
    private readonly send: (message: SignalMessage) => void,
    private readonly log: (line: string) => void,
  ) {}

  add(track: PublishedTrack): void {
    if (this.closed || this.forwarding.has(track.sid)) return;
    const transceiver = this.pc.addTransceiver('audio', {
      direction: 'sendonly',
      streams: [new MediaStream({ id: `${track.ownerSid}|${track.sid}` })],
    });
    let sourceSsrc: number | undefined;
    const stop = track.feed.subscribe((packet) => {
      // A new source (the publisher republished, a relay changed hands): continue this stream's
      // sequence numbers and timestamps from where they were rather than jump.
      if (sourceSsrc !== undefined && packet.header.ssrc !== sourceSsrc) transceiver.sender.replaceRTP(packet.header, true);
      sourceSsrc = packet.header.ssrc;
      void transceiver.sender.sendRtp(copyForSubscriber(packet)).catch(() => undefined);
    });
    this.forwarding.set(track.sid, { transceiver, stop });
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

  /** The client's answer to the latest offer. */
  async answer(description: SessionDescription): Promise<void> {
    if (this.closed || description.id !== this.offerId) return;
    try {
      await this.pc.setRemoteDescription({ type: 'answer', sdp: description.sdp });
    } finally {
      // Taken or refused, this offer is over: a bad answer must not hold back every later one.
      this.offering = false;
      if (this.again) {
        this.again = false;
        await this.negotiate();
      }
    }
  }

  /** Packets sent so far, over every forwarded track. */
  packetsSent(): number {
    let sent = 0;
    for (const { transceiver } of this.forwarding.values()) sent += (transceiver.sender as unknown as { packetCount: number }).packetCount;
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
      this.log(`media: subscriber offer failed: ${error instanceof Error ? error.message : String(error)}`);
    }
  }
}
