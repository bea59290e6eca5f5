import { ParticipantInfo_State, ParticipantUpdate, SpeakerInfo, SpeakersChanged, type ParticipantInfo } from '@livekit/protocol';
import { newSid, type PublishedTrack, type RoomParticipant, type SignalMessage } from './participant';
import { LevelWindow, speakerDeltas } from './speakers';

// How often the active speakers are worked out.
const SPEAKER_INTERVAL_MS = 250;

/** What the rest of the service hears of a room. */
export interface RoomObserver {
  joined(room: MediaRoom, participant: RoomParticipant): void;
  left(room: MediaRoom, participant: RoomParticipant): void;
  /** Name, attributes or metadata changed. */
  changed(room: MediaRoom, participant: RoomParticipant): void;
}

/**
 * One room of the media server: who is in it, what each publishes, and who hears what. Every
 * change goes to all participants as an `update` before any media negotiation it causes.
 */
export class MediaRoom {
  readonly sid = newSid('RM');
  readonly createdAt = Date.now();
  readonly participants = new Map<string, RoomParticipant>();
  private readonly levels = new LevelWindow();
  private speaking = new Map<string, number>();
  private speakerTimer: NodeJS.Timeout | undefined;

  constructor(
    readonly name: string,
    private readonly observer: RoomObserver,
  ) {}

  byIdentity(identity: string): RoomParticipant | undefined {
    return [...this.participants.values()].find((participant) => participant.identity === identity);
  }

  /** The participants a newcomer is told about. */
  othersOf(participant: RoomParticipant): ParticipantInfo[] {
    return [...this.participants.values()].filter((other) => other !== participant).map((other) => other.info());
  }

  /** A participant who has had its join answer: the others learn of it, it hears their tracks. */
  admit(participant: RoomParticipant): void {
    this.participants.set(participant.sid, participant);
    this.broadcast(participant, { exceptSubject: true });
    if (participant.link && participant.canSubscribe) {
      for (const other of this.participants.values()) {
        if (other !== participant) for (const track of other.tracks.values()) participant.link.subscribe(track);
      }
    }
    this.speakerTimer ??= setInterval(() => this.observeSpeakers(), SPEAKER_INTERVAL_MS);
    this.observer.joined(this, participant);
  }

  publish(participant: RoomParticipant, track: PublishedTrack): void {
    participant.tracks.set(track.sid, track);
    participant.changed();
    this.broadcast(participant);
    for (const other of this.participants.values()) {
      if (other !== participant && other.canSubscribe) other.link?.subscribe(track);
    }
  }

  unpublish(participant: RoomParticipant, trackSid: string): void {
    if (!participant.tracks.delete(trackSid)) return;
    participant.changed();
    this.broadcast(participant);
    for (const other of this.participants.values()) if (other !== participant) other.link?.unsubscribe(trackSid);
  }

  /** Tells everyone about a change of the participant (a mute, attributes, permission). */
  update(participant: RoomParticipant): void {
    participant.changed();
    this.broadcast(participant);
    this.observer.changed(this, participant);
  }

  leave(participant: RoomParticipant): void {
    if (!this.participants.delete(participant.sid)) return;
    for (const trackSid of participant.tracks.keys()) {
      for (const other of this.participants.values()) other.link?.unsubscribe(trackSid);
    }
    participant.state = ParticipantInfo_State.DISCONNECTED;
    participant.changed();
    this.broadcast(participant, { exceptSubject: true });
    if (this.participants.size === 0) {
      clearInterval(this.speakerTimer);
      this.speakerTimer = undefined;
    }
    this.observer.left(this, participant);
  }

  /** An RFC 6464 level (-dBov) of a packet the participant sent. */
  audioLevel(participantSid: string, dbov: number): void {
    this.levels.add(participantSid, dbov);
  }

  get empty(): boolean {
    return this.participants.size === 0;
  }

  close(): void {
    clearInterval(this.speakerTimer);
    this.speakerTimer = undefined;
  }

  private observeSpeakers(): void {
    const now = this.levels.take();
    for (const sid of now.keys()) if (!this.participants.has(sid)) now.delete(sid);
    const deltas = speakerDeltas(this.speaking, now);
    this.speaking = now;
    if (deltas.length === 0) return;
    const message: SignalMessage = { case: 'speakersChanged', value: new SpeakersChanged({ speakers: deltas.map((delta) => new SpeakerInfo(delta)) }) };
    for (const participant of this.participants.values()) participant.link?.send(message);
  }

  private broadcast(subject: RoomParticipant, options: { exceptSubject?: boolean } = {}): void {
    const message: SignalMessage = { case: 'update', value: new ParticipantUpdate({ participants: [subject.info()] }) };
    for (const participant of this.participants.values()) {
      if (options.exceptSubject && participant === subject) continue;
      participant.link?.send(message);
    }
  }
}
