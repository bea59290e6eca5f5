import {
  DisconnectReason,
  JoinResponse,
  LeaveRequest,
  LeaveRequest_Action,
  Pong,
  ParticipantInfo_State,
  ReconnectResponse,
  RoomMovedResponse,
  RequestResponse,
  RequestResponse_Reason,
  Room as RoomInfo,
  ServerInfo,
  ServerInfo_Edition,
  SignalRequest,
  SignalResponse,
  SignalTarget,
  TrackPublishedResponse,
  TrackSource,
  TrackType,
  TrackUnpublishedResponse,
  TrickleRequest,
  Codec,
  type AddTrackRequest,
  type SessionDescription,
} from '@livekit/protocol';
import type { RawData, WebSocket } from 'ws';
import type { RTCPeerConnection } from 'werift';
import { Downlink, type Subscriptions } from './downlink';
import type { MediaRoom } from './mediaRoom';
import { PacketFeed } from './packetFeed';
import { newSid, trackInfo, type ParticipantLink, type PublishedTrack, type RoomParticipant, type SignalMessage } from './participant';
import { SectionDownlink } from './sectionDownlink';
import { sendingMids } from './sdpTracks';
import { Uplink } from './uplink';

export const PING_INTERVAL_SECONDS = 5;
export const PING_TIMEOUT_SECONDS = 15;
// How long a participant whose signalling dropped stays in its room, waiting to resume.
export const RESUME_GRACE_MS = 15_000;
const PROTOCOL_VERSION = 16;

/** Close codes of a refused or ended signalling connection. */
const CLOSE = { normal: 1000, malformed: 1007, timeout: 4000 } as const;

export const leaveMessage = (reason: DisconnectReason, canReconnect = false): SignalMessage => ({
  case: 'leave',
  value: new LeaveRequest({ canReconnect, reason, action: canReconnect ? LeaveRequest_Action.RECONNECT : LeaveRequest_Action.DISCONNECT }),
});

const roomInfo = (room: MediaRoom, numParticipants: number) =>
  new RoomInfo({
    sid: room.sid,
    name: room.name,
    creationTime: BigInt(Math.floor(room.createdAt / 1000)),
    creationTimeMs: BigInt(room.createdAt),
    enabledCodecs: [new Codec({ mime: 'audio/opus' })],
    numParticipants,
    emptyTimeout: 300,
    departureTimeout: 20,
  });

const serverInfo = () => new ServerInfo({ edition: ServerInfo_Edition.Standard, version: '1.9.0', protocol: PROTOCOL_VERSION, nodeId: 'local-service' });

/** How a client joins: which signalling it speaks, and the offer it sent with its join, if any. */
export interface JoinShape {
  /** One peer connection for publishing and hearing (the newer signalling), else two. */
  singlePeerConnection: boolean;
  offer?: SessionDescription;
}

/**
 * One participant's signalling: the WebSocket it joined (or resumed) on, its peer connections (one
 * the client offers on, and with the two-connection signalling one the server offers on) and the
 * state machine of the client's requests. A request that cannot be decoded ends this connection
 * only; the participant then stays in its room for the resume window like any dropped connection,
 * and nobody else is touched. A negotiation that fails is not left hanging: the client is told to
 * join again.
 */
export class SignalSession implements ParticipantLink {
  readonly participant: RoomParticipant;
  private ws: WebSocket | undefined;
  private readonly uplink: Uplink;
  private readonly downlink: Subscriptions;
  /** The connection the server offers on, with the two-connection signalling. */
  private readonly subscriberPeer: Downlink | undefined;
  /** Forwarding in the client's own sections, with the single-connection signalling. */
  private readonly sections: SectionDownlink | undefined;
  private silenceTimer: NodeJS.Timeout | undefined;
  private graceTimer: NodeJS.Timeout | undefined;
  private ended = false;
  /** The room the participant is in; a move changes it. */
  room: MediaRoom;

  constructor(
    ws: WebSocket,
    room: MediaRoom,
    makeParticipant: (link: ParticipantLink) => RoomParticipant,
    private readonly log: (line: string) => void,
    private readonly removed: (session: SignalSession) => void,
    shape: JoinShape,
  ) {
    this.room = room;
    this.participant = makeParticipant(this);
    const send = (message: SignalMessage) => this.send(message);
    const failed = (what: string, error: unknown) => this.negotiationFailed(what, error);
    this.uplink = new Uplink(send);
    this.trickleFrom(this.uplink.pc, SignalTarget.PUBLISHER);
    if (shape.singlePeerConnection) {
      this.sections = new SectionDownlink(this.uplink.pc, send);
      this.uplink.hooks = this.sections;
      this.downlink = this.sections;
    } else {
      this.subscriberPeer = new Downlink(send, failed);
      this.trickleFrom(this.subscriberPeer.pc, SignalTarget.SUBSCRIBER);
      this.downlink = this.subscriberPeer;
    }
    this.attach(ws);
    this.send({
      case: 'join',
      value: new JoinResponse({
        room: roomInfo(room, room.participants.size + 1),
        participant: this.participant.info(),
        otherParticipants: room.othersOf(this.participant),
        serverVersion: '1.9.0',
        iceServers: [],
        subscriberPrimary: false,
        pingInterval: PING_INTERVAL_SECONDS,
        pingTimeout: PING_TIMEOUT_SECONDS,
        serverInfo: serverInfo(),
        enabledPublishCodecs: [new Codec({ mime: 'audio/opus' })],
      }),
    });
    room.admit(this.participant);
    if (shape.offer) void this.takeOffer(shape.offer);
  }

  /** The same participant's client again after its signalling dropped. */
  resume(ws: WebSocket, offer?: SessionDescription): void {
    clearTimeout(this.graceTimer);
    this.graceTimer = undefined;
    this.ws?.terminate();
    this.attach(ws);
    this.send({ case: 'reconnect', value: new ReconnectResponse({ iceServers: [], serverInfo: serverInfo() }) });
    this.log(`media: ${this.participant.identity} resumed in ${this.room.name}`);
    if (offer) void this.takeOffer(offer);
  }

  /**
   * Takes the participant, connection and tracks as they are, out of its room into another: the
   * old room hears it leave, the new one hears it join, and its client is told the new room
   * with a token for it (as a server-side move does), so no new connection is made.
   */
  moveTo(room: MediaRoom, token: string): void {
    const from = this.room;
    for (const other of from.participants.values()) {
      if (other !== this.participant) for (const trackSid of other.tracks.keys()) this.downlink.remove(trackSid);
    }
    from.leave(this.participant);
    this.participant.state = ParticipantInfo_State.ACTIVE;
    this.participant.changed();
    this.room = room;
    this.send({
      case: 'roomMoved',
      value: new RoomMovedResponse({
        room: roomInfo(room, room.participants.size + 1),
        token,
        participant: this.participant.info(),
        otherParticipants: room.othersOf(this.participant),
      }),
    });
    room.admit(this.participant);
    for (const track of this.participant.tracks.values()) {
      for (const other of room.participants.values()) if (other !== this.participant && other.canSubscribe) other.link?.subscribe(track);
    }
    this.log(`media: ${this.participant.identity} moved from ${from.name} to ${room.name}`);
  }

  get inRoom(): boolean {
    return !this.ended;
  }

  send(message: SignalMessage): void {
    if (this.ws?.readyState === this.ws?.OPEN) this.ws?.send(new SignalResponse({ message }).toBinary());
  }

  subscribe(track: PublishedTrack): void {
    this.downlink.add(track);
  }

  unsubscribe(trackSid: string): void {
    this.downlink.remove(trackSid);
  }

  /** Leaves the room for good, telling the client why when a leave is given. */
  close(leave?: SignalMessage): void {
    if (this.ended) return;
    this.ended = true;
    if (leave) this.send(leave);
    clearTimeout(this.graceTimer);
    clearTimeout(this.silenceTimer);
    this.room.leave(this.participant);
    this.uplink.close();
    this.downlink.close();
    this.ws?.close(CLOSE.normal);
    this.ws = undefined;
    this.removed(this);
  }

  /** Ends the connection and its peer connections at once, as a server that died would, telling nobody. */
  cut(): void {
    this.ended = true;
    clearTimeout(this.graceTimer);
    clearTimeout(this.silenceTimer);
    this.uplink.close();
    this.downlink.close();
    this.ws?.terminate();
    this.ws = undefined;
  }

  /** Packets sent to this participant so far. */
  packetsForwarded(): number {
    return this.downlink.packetsSent();
  }

  private attach(ws: WebSocket): void {
    this.ws = ws;
    ws.on('message', (data, isBinary) => {
      if (this.ws !== ws) return;
      this.heard();
      void this.receive(data, isBinary).catch((error: unknown) => {
        this.log(`media: request of ${this.participant.identity} failed: ${error instanceof Error ? error.message : String(error)}`);
      });
    });
    ws.on('close', () => {
      if (this.ws === ws) this.dropped();
    });
    ws.on('error', () => undefined);
    this.heard();
  }

  private heard(): void {
    clearTimeout(this.silenceTimer);
    this.silenceTimer = setTimeout(() => {
      this.log(`media: ${this.participant.identity} in ${this.room.name} went silent; its signalling is closed`);
      this.ws?.close(CLOSE.timeout, 'ping timeout');
      this.dropped();
    }, PING_TIMEOUT_SECONDS * 1000);
  }

  /** The connection is gone without a leave: wait for the client to resume, then give up. */
  private dropped(): void {
    if (this.ended || this.graceTimer) return;
    this.ws = undefined;
    clearTimeout(this.silenceTimer);
    this.graceTimer = setTimeout(() => {
      this.log(`media: ${this.participant.identity} did not resume in ${this.room.name}`);
      this.close();
    }, RESUME_GRACE_MS);
  }

  private refuseMalformed(reason: string): void {
    this.log(`media: malformed request from ${this.participant.identity} in ${this.room.name} (${reason}); its connection is closed`);
    const ws = this.ws;
    this.dropped();
    ws?.close(CLOSE.malformed, 'malformed request');
  }

  private async receive(data: RawData, isBinary: boolean): Promise<void> {
    if (!isBinary) return this.refuseMalformed('a text frame');
    let request: SignalRequest;
    try {
      request = SignalRequest.fromBinary(new Uint8Array(Buffer.isBuffer(data) ? data : Buffer.concat(data as Buffer[])));
    } catch (error) {
      return this.refuseMalformed(error instanceof Error ? error.message : 'undecodable');
    }
    const message = request.message;
    switch (message.case) {
      case 'offer':
        return this.takeOffer(message.value);
      case 'answer':
        return this.subscriberPeer?.answer(message.value);
      case 'trickle':
        // The server is ICE-lite: the client's checks find it; its candidates are not needed.
        return;
      case 'addTrack':
        return this.addTrack(message.value);
      case 'mute': {
        const track = this.participant.tracks.get(message.value.sid);
        if (track && track.muted !== message.value.muted) {
          track.muted = message.value.muted;
          this.room.update(this.participant);
        }
        return;
      }
      case 'updateMetadata': {
        const { name, metadata, attributes, requestId } = message.value;
        if (name) this.participant.name = name;
        if (metadata) this.participant.metadata = metadata;
        for (const [key, value] of Object.entries(attributes)) {
          if (value === '') delete this.participant.attributes[key];
          else this.participant.attributes[key] = value;
        }
        this.room.update(this.participant);
        this.send({ case: 'requestResponse', value: new RequestResponse({ requestId, reason: RequestResponse_Reason.OK }) });
        return;
      }
      case 'leave':
        this.log(`media: ${this.participant.identity} left ${this.room.name}`);
        return this.close();
      case 'ping':
        this.send({ case: 'pong', value: BigInt(Date.now()) });
        return;
      case 'pingReq':
        this.send({ case: 'pongResp', value: new Pong({ lastPingTimestamp: message.value.timestamp, timestamp: BigInt(Date.now()) }) });
        return;
      default:
        // Subscription settings, layers, sync state: audio-only forwarding has nothing to change.
        return;
    }
  }

  private readonly pendingTracks = new Map<string, PublishedTrack>();

  private async takeOffer(offer: SessionDescription): Promise<void> {
    let placed;
    try {
      placed = await this.uplink.offer(offer);
    } catch (error) {
      return this.negotiationFailed('the offer could not be answered', error);
    }
    for (const pending of placed) {
      const track = this.pendingTracks.get(pending.cid);
      if (!track) continue;
      track.mid = pending.mid ?? '';
      this.pendingTracks.delete(pending.cid);
      if (!this.ended) this.room.publish(this.participant, track);
    }
    // A track the client unpublished leaves its section without sending: it ends for everyone.
    const sending = sendingMids(offer.sdp);
    for (const [trackSid, track] of [...this.participant.tracks]) {
      if (track.mid && !sending.has(track.mid)) this.room.unpublish(this.participant, trackSid);
    }
  }

  /**
   * A peer connection whose negotiation failed would stay silent for good: the client is told to
   * join again from scratch, which replaces this session.
   */
  private negotiationFailed(what: string, error: unknown): void {
    if (this.ended) return;
    this.log(`media: ${what} for ${this.participant.identity} in ${this.room.name}: ${error instanceof Error ? error.message : String(error)}`);
    this.send(leaveMessage(DisconnectReason.MEDIA_FAILURE, true));
  }

  private addTrack(request: AddTrackRequest): void {
    if (!this.participant.canPublish) {
      this.log(`media: ${this.participant.identity} may not publish in ${this.room.name}; track refused`);
      return;
    }
    if (request.type !== TrackType.AUDIO) {
      this.log(`media: ${this.participant.identity} offered a ${TrackType[request.type]} track; only audio is forwarded`);
      return;
    }
    const feed = new PacketFeed();
    const track: PublishedTrack = {
      sid: newSid('TR'),
      name: request.name,
      source: request.source === TrackSource.UNKNOWN ? TrackSource.MICROPHONE : request.source,
      muted: request.muted,
      mid: '',
      ownerSid: this.participant.sid,
      feed,
    };
    this.pendingTracks.set(request.cid, track);
    this.uplink.expect({
      cid: request.cid,
      onPacket: (packet, dbov) => {
        if (dbov !== undefined && !track.muted) this.room.audioLevel(this.participant.sid, dbov);
        feed.push(packet);
      },
    });
    const published: SignalMessage = { case: 'trackPublished', value: new TrackPublishedResponse({ cid: request.cid, track: trackInfo(track) }) };
    // On its one connection the client offers its new track at once: one negotiation at a time.
    if (this.sections) this.sections.prompt(published);
    else this.send(published);
  }

  /** Takes away the right to publish: the client is told, its tracks end for everyone. */
  revokePublishing(): void {
    this.participant.canPublish = false;
    for (const trackSid of [...this.participant.tracks.keys()]) {
      this.room.unpublish(this.participant, trackSid);
      this.send({ case: 'trackUnpublished', value: new TrackUnpublishedResponse({ trackSid }) });
    }
    this.room.update(this.participant);
  }

  restorePublishing(): void {
    this.participant.canPublish = true;
    this.room.update(this.participant);
  }

  private trickleFrom(pc: RTCPeerConnection, target: SignalTarget): void {
    pc.onIceCandidate.subscribe((candidate) => {
      if (!candidate) return;
      this.send({ case: 'trickle', value: new TrickleRequest({ candidateInit: JSON.stringify(candidate.toJSON()), target }) });
    });
  }
}

export { DisconnectReason };
