import { MediaSectionsRequirement } from '@livekit/protocol';
import { MediaStream, type RTCPeerConnection, type RTCRtpTransceiver } from 'werift';
import type { Subscriptions } from './downlink';
import { forwardTrack, packetsSentBy } from './forwarding';
import type { PublishedTrack, SignalMessage } from './participant';

// How long an offer the client was prompted for may take before the server stops waiting for it.
const OFFER_AWAITED_MS = 5_000;

interface Placed {
  track: PublishedTrack;
  stop: () => void;
}

/**
 * Forwarding on the client's own connection (the single-connection signalling). The client always
 * offers; it offers receiving audio sections, and the server answers each one it fills as sending,
 * with the stream id naming the publisher and the track ("PA_…|TR_…") and the answer's mid map
 * naming the track. A track that finds no free section waits, and the client is asked for more
 * sections: it adds them and offers again. A section that stops carrying a track is answered
 * inactive once before it carries another, so the client sees each track end and a new one begin.
 *
 * One negotiation at a time: a message after which the client offers (a request for sections, a
 * published track's confirmation) goes out only when no offer of the client's is awaited or being
 * answered, and the rest wait for that answer. The SDK for Node renegotiates when prompted while
 * its own offer is unanswered, and then hangs for good applying that answer, hearing nothing of
 * the room after it; a crowd joining at once prompted it so.
 */
export class SectionDownlink implements Subscriptions {
  private readonly waiting = new Map<string, PublishedTrack>();
  private readonly placed = new Map<RTCRtpTransceiver, Placed>();
  /** Sections whose track ended since the last answer. */
  private readonly ending = new Set<RTCRtpTransceiver>();
  /** The client's first offer, or the one it was prompted for, has not been answered yet. */
  private offerAwaited = true;
  private awaitedTimer: NodeJS.Timeout | undefined;
  private answeredOnce = false;
  /** Prompts held until the awaited offer is answered. */
  private readonly held: SignalMessage[] = [];
  private closed = false;

  constructor(
    private readonly pc: RTCPeerConnection,
    private readonly send: (message: SignalMessage) => void,
  ) {
    this.awaitOffer();
  }

  /**
   * Sends a message after which the client offers, now or once the awaited offer is answered. A
   * client may publish before its first offer, which then carries the track: that is not held.
   */
  prompt(message: SignalMessage): void {
    if (this.closed) return;
    if (this.offerAwaited && this.answeredOnce) {
      this.held.push(message);
      return;
    }
    this.awaitOffer();
    this.send(message);
  }

  add(track: PublishedTrack): void {
    if (this.closed || this.waiting.has(track.sid) || this.sectionOf(track.sid)) return;
    this.waiting.set(track.sid, track);
    // Tracks that arrive together (a crowd joining) are asked for together.
    setImmediate(() => this.askForSections());
  }

  remove(trackSid: string): void {
    this.waiting.delete(trackSid);
    const transceiver = this.sectionOf(trackSid);
    if (!transceiver) return;
    this.placed.get(transceiver)?.stop();
    this.placed.delete(transceiver);
    transceiver.setDirection('recvonly');
    this.ending.add(transceiver);
  }

  /**
   * Called between taking the client's offer and answering it: fills free receiving sections with
   * waiting tracks. Answers the mid of every section that carries a track, with that track's sid.
   */
  beforeAnswer(): Record<string, string> {
    // A section the client stopped receiving on gives its track back to wait for another.
    for (const [transceiver, { track, stop }] of [...this.placed]) {
      if (transceiver.offerDirection === 'sendonly') continue;
      stop();
      this.placed.delete(transceiver);
      this.waiting.set(track.sid, track);
    }
    const free = this.pc
      .getTransceivers()
      .filter((transceiver) => transceiver.kind === 'audio' && transceiver.offerDirection === 'sendonly' && transceiver.mid && !this.placed.has(transceiver) && !this.ending.has(transceiver));
    this.ending.clear();
    for (const [trackSid, track] of this.waiting) {
      const transceiver = free.shift();
      if (!transceiver) break;
      this.waiting.delete(trackSid);
      transceiver.sender.setStreams([new MediaStream({ id: `${track.ownerSid}|${track.sid}` })]);
      transceiver.setDirection('sendonly');
      this.placed.set(transceiver, { track, stop: forwardTrack(track, transceiver) });
    }
    const midToTrackId: Record<string, string> = {};
    for (const [transceiver, { track }] of this.placed) midToTrackId[transceiver.mid ?? ''] = track.sid;
    return midToTrackId;
  }

  /** After an answer: what was held goes out, and tracks still waiting need more sections. */
  afterAnswer(): void {
    this.answeredOnce = true;
    this.offerAwaited = false;
    clearTimeout(this.awaitedTimer);
    this.promptHeld();
  }

  packetsSent(): number {
    let sent = 0;
    for (const transceiver of this.placed.keys()) sent += packetsSentBy(transceiver);
    return sent;
  }

  close(): void {
    this.closed = true;
    clearTimeout(this.awaitedTimer);
    this.held.length = 0;
    for (const { stop } of this.placed.values()) stop();
    this.placed.clear();
    this.waiting.clear();
  }

  private sectionOf(trackSid: string): RTCRtpTransceiver | undefined {
    for (const [transceiver, { track }] of this.placed) if (track.sid === trackSid) return transceiver;
    return undefined;
  }

  private askForSections(): void {
    if (this.closed || this.offerAwaited || this.waiting.size === 0) return;
    this.prompt(this.sectionsMissing());
  }

  private sectionsMissing(): SignalMessage {
    return { case: 'mediaSectionsRequirement', value: new MediaSectionsRequirement({ numAudios: this.waiting.size, numVideos: 0 }) };
  }

  /** The held prompts and a request for the sections still missing, together: the client makes one offer of them. */
  private promptHeld(): void {
    if (this.closed) return;
    const held = this.held.splice(0);
    if (held.length === 0 && this.waiting.size === 0) return;
    this.awaitOffer();
    for (const message of held) this.send(message);
    if (this.waiting.size > 0) this.send(this.sectionsMissing());
  }

  /** An offer is due; a client that lets a prompt pass is not waited for without end. */
  private awaitOffer(): void {
    this.offerAwaited = true;
    clearTimeout(this.awaitedTimer);
    this.awaitedTimer = setTimeout(() => {
      this.offerAwaited = false;
      this.promptHeld();
    }, OFFER_AWAITED_MS);
  }
}
