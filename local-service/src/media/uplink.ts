import { SessionDescription } from '@livekit/protocol';
import { RTP_EXTENSION_URI, type RtpPacket } from 'werift';
import { completeAnswer, takeableOffer } from './offerSections';
import type { SignalMessage } from './participant';
import { createServerPeer, gathered } from './peerConfig';
import { midsByTrackId } from './sdpTracks';

/** A track the client asked to publish, before and after its media section is known. */
export interface PendingTrack {
  cid: string;
  mid?: string;
  onPacket(packet: RtpPacket, dbov: number | undefined): void;
}

/** What else answers on this connection: forwarding placed in the client's sections, if any. */
export interface AnswerHooks {
  /** Between taking the offer and answering: answers the answer's mid → track sid map. */
  beforeAnswer(): Record<string, string>;
  afterAnswer(): void;
}

/**
 * The connection the client offers on (its publisher connection, or its only one): the server
 * answers every offer, one at a time in the order they came, rejecting the sections it does not
 * take. Each received track is tied to the publish request whose track id its section's `a=msid`
 * names — never by the order tracks arrive in.
 */
export class Uplink {
  readonly pc = createServerPeer();
  private readonly pending = new Map<string, PendingTrack>();
  /** The request each media section carries now, by its mid. */
  private readonly placed = new Map<string, PendingTrack>();
  private answering: Promise<unknown> = Promise.resolve();
  private closed = false;
  hooks: AnswerHooks | undefined;

  constructor(private readonly send: (message: SignalMessage) => void) {
    // Packets go to the request placed in their section (by mid), looked up per packet. A browser
    // that republishes gives the new track a new mid, even where it recycles a stopped m-line.
    // werift announces a section's track again with every offer that still sends on it: listening
    // once more each time would hand every packet on as many times as the client has offered since.
    const heard = new WeakSet<object>();
    this.pc.ontrack = ({ track, transceiver }) => {
      if (heard.has(track)) return;
      heard.add(track);
      track.onReceiveRtp.subscribe((packet, extensions) => {
        const wanted = this.placed.get(transceiver.mid ?? '');
        const level = extensions?.[RTP_EXTENSION_URI.audioLevelIndication] as { level: number } | undefined;
        wanted?.onPacket(packet, level?.level);
      });
    };
  }

  expect(track: PendingTrack): void {
    this.pending.set(track.cid, track);
  }

  /** Answers the client's offer once every earlier one is answered; resolves with the requests whose sections it now carries. */
  offer(description: SessionDescription): Promise<PendingTrack[]> {
    const answered = this.answering.then(() => this.answer(description));
    this.answering = answered.catch(() => undefined);
    return answered;
  }

  close(): void {
    this.closed = true;
    void this.pc.close();
  }

  private async answer(description: SessionDescription): Promise<PendingTrack[]> {
    if (this.closed) return [];
    const mids = midsByTrackId(description.sdp);
    const placed: PendingTrack[] = [];
    for (const track of this.pending.values()) {
      const mid = mids.get(track.cid);
      if (mid !== undefined && track.mid === undefined) {
        track.mid = mid;
        this.placed.set(mid, track);
        placed.push(track);
      }
    }
    const offer = takeableOffer(description.sdp);
    await this.pc.setRemoteDescription({ type: 'offer', sdp: offer.sdp });
    const midToTrackId = this.hooks?.beforeAnswer() ?? {};
    const answer = await this.pc.createAnswer();
    await this.pc.setLocalDescription(answer);
    // werift recycles a section answered inactive for the next section an offer adds, as an
    // offerer may; here the client still has that section, and the next answer would lack it.
    for (const transceiver of this.pc.getTransceivers()) transceiver.usedForSender = true;
    await gathered(this.pc);
    if (this.closed) return placed;
    const sdp = completeAnswer(description.sdp, this.pc.localDescription?.sdp ?? answer.sdp, offer.refused);
    this.send({ case: 'answer', value: new SessionDescription({ type: 'answer', sdp, id: description.id, midToTrackId }) });
    this.hooks?.afterAnswer();
    return placed;
  }
}
