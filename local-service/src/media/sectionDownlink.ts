import { MediaSectionsRequirement } from '@livekit/protocol';
import { MediaStream, type RTCPeerConnection, type RTCRtpTransceiver } from 'werift';
import type { Subscriptions } from './downlink';
import { forwardTrack, packetsSentBy } from './forwarding';
import type { PublishedTrack, SignalMessage } from './participant';

// How long the client has to offer the sections it was asked for before it is asked again.
const ASK_AGAIN_MS = 2_000;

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
 */
export class SectionDownlink implements Subscriptions {
  private readonly waiting = new Map<string, PublishedTrack>();
  private readonly placed = new Map<RTCRtpTransceiver, Placed>();
  /** Sections whose track ended since the last answer. */
  private readonly ending = new Set<RTCRtpTransceiver>();
  private asked = false;
  private askAgain: NodeJS.Timeout | undefined;
  private closed = false;

  constructor(
    private readonly pc: RTCPeerConnection,
    private readonly send: (message: SignalMessage) => void,
  ) {}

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
    this.asked = false;
    clearTimeout(this.askAgain);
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

  /** After an answer: tracks still waiting need more sections. */
  afterAnswer(): void {
    this.askForSections();
  }

  packetsSent(): number {
    let sent = 0;
    for (const transceiver of this.placed.keys()) sent += packetsSentBy(transceiver);
    return sent;
  }

  close(): void {
    this.closed = true;
    clearTimeout(this.askAgain);
    for (const { stop } of this.placed.values()) stop();
    this.placed.clear();
    this.waiting.clear();
  }

  private sectionOf(trackSid: string): RTCRtpTransceiver | undefined {
    for (const [transceiver, { track }] of this.placed) if (track.sid === trackSid) return transceiver;
    return undefined;
  }

  private askForSections(): void {
    if (this.closed || this.asked || this.waiting.size === 0) return;
    this.asked = true;
    this.send({ case: 'mediaSectionsRequirement', value: new MediaSectionsRequirement({ numAudios: this.waiting.size, numVideos: 0 }) });
    // A client busy with a negotiation of its own when the request came may let it pass unheeded.
    this.askAgain = setTimeout(() => {
      this.asked = false;
      this.askForSections();
    }, ASK_AGAIN_MS);
  }
}
