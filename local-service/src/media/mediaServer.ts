import { SignalResponse } from '@livekit/protocol';
import type { WebSocket } from 'ws';
import type { JwtRefusal } from '../realtime/jwt';
import { MediaTokens, type MediaGrant } from './accessTokens';
import { MediaRoom, type RoomObserver } from './mediaRoom';
import { RoomParticipant, type PublishedTrack } from './participant';
import type { SignalParams } from './signalParams';
import { DisconnectReason, leaveMessage, SignalSession } from './signalSession';

/** What the rest of the service decides about the media rooms. */
export interface MediaPolicy extends RoomObserver {
  /** Why the holder of a valid token may not join its room now, or undefined when it may. */
  joinRefusal(grant: MediaGrant): string | undefined;
  /** Whether the identity may publish in the room at the moment (a server mute takes it away). */
  mayPublish(room: string, identity: string): boolean;
}

export interface MediaServerOptions {
  tokens: MediaTokens;
  policy: MediaPolicy;
  log: (line: string) => void;
}

export type Admission = { grant: MediaGrant } | { refusal: JwtRefusal | 'not granted'; detail: string };

/**
 * The media server: its rooms, created on the first join and dropped when empty, and the
 * operations the voice side of the service calls (kick, publish right, relays).
 */
export class MediaServer {
  private readonly rooms = new Map<string, MediaRoom>();
  private readonly sessions = new Set<SignalSession>();

  constructor(private readonly options: MediaServerOptions) {}

  get tokens(): MediaTokens {
    return this.options.tokens;
  }

  /** Whether a connection with these parameters may be taken, and as whom. */
  admission(params: Pick<SignalParams, 'token'>): Admission {
    const grant = this.options.tokens.verify(params.token);
    if (grant === 'invalid' || grant === 'expired') return { refusal: grant, detail: grant === 'expired' ? 'the access token has expired' : 'the access token is invalid' };
    const refusal = this.options.policy.joinRefusal(grant);
    if (refusal) return { refusal: 'not granted', detail: refusal };
    return { grant };
  }

  /**
   * A signalling connection admitted with the grant: a join, or a resume of the same participant.
   * A join of an identity already in the room replaces the earlier session there.
   */
  accept(ws: WebSocket, grant: MediaGrant, params: SignalParams): void {
    if (params.resumeSid !== undefined) {
      const resumed = this.sessionFor(grant, params.resumeSid);
      if (resumed) resumed.resume(ws, params.offer);
      else {
        // Nothing to resume (the participant left, or the server lost it in a restart): the
        // client is told to join afresh, which it does at once, rather than refused for good.
        this.options.log(`media: ${grant.identity} has nothing to resume in ${grant.room}; told to join again`);
        ws.send(new SignalResponse({ message: leaveMessage(DisconnectReason.STATE_MISMATCH, true) }).toBinary());
        ws.close(1000);
      }
      return;
    }
    const room = this.roomNamed(grant.room, true);
    this.replaceEarlier(room, grant.identity);
    const session = new SignalSession(
      ws,
      room,
      (link) => new RoomParticipant(grant.identity, grant.name, grant.canPublish && this.options.policy.mayPublish(grant.room, grant.identity), grant.canSubscribe, link),
      this.options.log,
      (ended) => {
        this.sessions.delete(ended);
        this.dropIfEmpty(ended.room);
      },
      { singlePeerConnection: params.singlePeerConnection, offer: params.offer },
    );
    this.sessions.add(session);
    this.options.log(`media: ${grant.identity} joined ${grant.room}`);
  }

  /** The room's participants, or none when nobody is in it. */
  participants(roomName: string): RoomParticipant[] {
    return [...(this.rooms.get(roomName)?.participants.values() ?? [])];
  }

  roomNames(): string[] {
    return [...this.rooms.keys()];
  }

  /** Removes the identity from the room for good; answers whether it was there. */
  kick(roomName: string, identity: string): boolean {
    const room = this.rooms.get(roomName);
    const participant = room?.byIdentity(identity);
    if (!room || !participant) return false;
    this.options.log(`media: ${identity} removed from ${roomName}`);
    if (participant.link) participant.link.close(leaveMessage(DisconnectReason.PARTICIPANT_REMOVED));
    else room.leave(participant);
    this.dropIfEmpty(room);
    return true;
  }

  /** Moves the identity's connection from one room into another; answers whether it was there. */
  move(fromRoom: string, identity: string, toRoom: string, token: string): boolean {
    const session = [...this.sessions].find((candidate) => candidate.room.name === fromRoom && candidate.participant.identity === identity && candidate.inRoom);
    if (!session || fromRoom === toRoom) return false;
    const from = session.room;
    const to = this.roomNamed(toRoom, true);
    this.replaceEarlier(to, identity);
    session.moveTo(to, token);
    this.dropIfEmpty(from);
    return true;
  }

  /** Gives or takes the right to publish of the identity in every room whose name passes the filter. */
  setPublishing(identity: string, inRoom: (roomName: string) => boolean, allowed: boolean): void {
    for (const session of this.sessions) {
      if (session.participant.identity !== identity || !inRoom(session.room.name)) continue;
      if (allowed && !session.participant.canPublish) session.restorePublishing();
      if (!allowed && session.participant.canPublish) session.revokePublishing();
    }
  }

  /**
   * A participant without a client that publishes another participant's microphone into a room
   * (the global-voice relay). Answers its removal.
   */
  addRelay(roomName: string, identity: string, metadata: string, source: PublishedTrack): () => void {
    const room = this.roomNamed(roomName, true);
    const relay = new RoomParticipant(identity, identity, true, false, undefined);
    relay.metadata = metadata;
    room.admit(relay);
    room.publish(relay, { ...source, sid: `${source.sid}_${relay.sid.slice(3)}`, ownerSid: relay.sid, mid: '' });
    return () => {
      room.leave(relay);
      this.dropIfEmpty(room);
    };
  }

  /** The microphone track the identity publishes in the room, if any. */
  publishedTrack(roomName: string, identity: string): PublishedTrack | undefined {
    const participant = this.rooms.get(roomName)?.byIdentity(identity);
    return participant ? [...participant.tracks.values()][0] : undefined;
  }

  /** Packets forwarded to the identity in the room so far (for tests and the benchmark). */
  packetsForwardedTo(roomName: string, identity: string): number {
    const session = [...this.sessions].find((candidate) => candidate.room.name === roomName && candidate.participant.identity === identity);
    return session?.packetsForwarded() ?? 0;
  }

  /**
   * What a restart of the server's process does: every connection cut without a word, every room
   * and participant forgotten. The clients find out as they would, and join again.
   */
  restart(): void {
    for (const session of [...this.sessions]) session.cut();
    this.sessions.clear();
    for (const room of this.rooms.values()) room.close();
    this.rooms.clear();
  }

  /** Everyone is told the server is going away. */
  close(): void {
    for (const session of [...this.sessions]) session.close(leaveMessage(DisconnectReason.SERVER_SHUTDOWN));
    for (const room of this.rooms.values()) room.close();
    this.rooms.clear();
  }

  /**
   * Ends the identity's place in the room, if it has one, for a newer connection to take. The room
   * stays, even when the earlier one leaves it empty: the newcomer joins that room, not one the
   * next joiner would never find.
   */
  private replaceEarlier(room: MediaRoom, identity: string): void {
    const earlier = room.byIdentity(identity);
    if (!earlier) return;
    if (earlier.link) earlier.link.close(leaveMessage(DisconnectReason.DUPLICATE_IDENTITY));
    else room.leave(earlier);
    this.rooms.set(room.name, room);
  }

  private sessionFor(grant: MediaGrant, sid: string): SignalSession | undefined {
    return [...this.sessions].find(
      (session) => session.participant.sid === sid && session.participant.identity === grant.identity && session.room.name === grant.room && session.inRoom,
    );
  }

  private roomNamed(name: string, create: boolean): MediaRoom {
    let room = this.rooms.get(name);
    if (!room && create) {
      room = new MediaRoom(name, this.options.policy);
      this.rooms.set(name, room);
    }
    return room as MediaRoom;
  }

  private dropIfEmpty(room: MediaRoom): void {
    if (room.empty && this.rooms.get(room.name) === room) {
      room.close();
      this.rooms.delete(room.name);
    }
  }
}
