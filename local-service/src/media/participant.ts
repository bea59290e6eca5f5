import { randomBytes } from 'node:crypto';
import {
  ParticipantInfo,
  ParticipantInfo_Kind,
  ParticipantInfo_State,
  ParticipantPermission,
  TrackInfo,
  TrackSource,
  TrackType,
  type SignalResponse,
} from '@livekit/protocol';
import type { PacketFeed } from './packetFeed';

/** A server id with its kind's prefix, as the SDK expects them ("PA_…", "TR_…", "RM_…"). */
export const newSid = (prefix: 'PA' | 'TR' | 'RM'): string => `${prefix}_${randomBytes(9).toString('base64url')}`;

export type SignalMessage = NonNullable<SignalResponse['message']>;

/** A track a participant publishes: its description for the others and its packets. */
export interface PublishedTrack {
  sid: string;
  name: string;
  source: TrackSource;
  muted: boolean;
  /** The publisher's media section carrying it. */
  mid: string;
  ownerSid: string;
  feed: PacketFeed;
}

/** How the room reaches a connected participant; relays have none. */
export interface ParticipantLink {
  send(message: SignalMessage): void;
  /** Starts forwarding a track to this participant. */
  subscribe(track: PublishedTrack): void;
  unsubscribe(trackSid: string): void;
  /** Ends the participant's connection, telling it why when a leave is given. */
  close(leave?: SignalMessage): void;
}

/** Someone in a room: what the others see of them, and the way to their client. */
export class RoomParticipant {
  readonly sid = newSid('PA');
  readonly joinedAt = Date.now();
  metadata = '';
  attributes: Record<string, string> = {};
  state = ParticipantInfo_State.ACTIVE;
  /** Counts the changes; the SDK ignores an update whose version it has already seen. */
  version = 1;
  readonly tracks = new Map<string, PublishedTrack>();

  constructor(
    readonly identity: string,
    public name: string,
    public canPublish: boolean,
    readonly canSubscribe: boolean,
    readonly link: ParticipantLink | undefined,
  ) {}

  changed(): void {
    this.version += 1;
  }

  info(): ParticipantInfo {
    return new ParticipantInfo({
      sid: this.sid,
      identity: this.identity,
      name: this.name,
      state: this.state,
      metadata: this.metadata,
      attributes: { ...this.attributes },
      joinedAt: BigInt(Math.floor(this.joinedAt / 1000)),
      joinedAtMs: BigInt(this.joinedAt),
      version: this.version,
      isPublisher: this.tracks.size > 0,
      kind: ParticipantInfo_Kind.STANDARD,
      permission: new ParticipantPermission({
        canSubscribe: this.canSubscribe,
        canPublish: this.canPublish,
        canPublishData: true,
        canUpdateMetadata: true,
        canPublishSources: this.canPublish ? [TrackSource.MICROPHONE] : [],
      }),
      tracks: [...this.tracks.values()].map(trackInfo),
    });
  }
}

export function trackInfo(track: PublishedTrack): TrackInfo {
  return new TrackInfo({
    sid: track.sid,
    type: TrackType.AUDIO,
    name: track.name,
    muted: track.muted,
    source: track.source,
    mimeType: 'audio/opus',
    mid: track.mid,
  });
}
