import type { ChannelRecord, Community, MemberRecord, ServerRole } from '../community/community';
import { CommunityNews } from '../community/communityNews';
import type { User, UserDirectory } from '../api/users';
import type { Clock } from '../clock';
import { newSnowflake } from '../ids';
import type { MediaGrant } from '../media/accessTokens';
import type { MediaRoom } from '../media/mediaRoom';
import type { MediaPolicy, MediaServer } from '../media/mediaServer';
import type { RoomParticipant } from '../media/participant';
import type { DispatchPayload } from '../realtime/dispatch';
import type { RealtimeHub } from '../realtime/hub';
import { parseVoiceRoomName, voiceRoomName } from './voiceRoomName';

export interface VoiceFlags {
  selfMute: boolean;
  selfDeaf: boolean;
}

export interface GlobalVoiceSession {
  id: string;
  serverId: string;
  broadcasterUserId: string;
  broadcasterChannelId: string;
  startedAt: number;
}

/** Member fields the voice side reads and writes beside those the community keeps. */
interface VoiceMember {
  role: ServerRole;
  canUseGlobalVoice?: boolean;
  canUseGroupVoice?: boolean;
  voiceMuted?: boolean;
  moderatorScopeAllChannels?: boolean;
  moderatorScopeChannelIds?: string[];
}

const RANK: Record<ServerRole, number> = { SERVER_ROLE_OWNER: 3, SERVER_ROLE_ADMIN: 2, SERVER_ROLE_MODERATOR: 1, SERVER_ROLE_USER: 0 };

/** Channel kinds that carry a voice room. */
const VOICE_TYPES = new Set(['CHANNEL', 'ROOM', 'GROUP_VOICE']);

const NO_FLAGS: VoiceFlags = { selfMute: false, selfDeaf: false };

export type VoiceRefusal = { code: 'NOT_FOUND' | 'PERMISSION_DENIED' | 'FAILED_PRECONDITION' | 'INVALID_ARGUMENT'; message: string };

/**
 * The voice side of the service: who is in which voice room (as the media server reports it,
 * with the flags the clients report over REST), published on each server's voice-presence
 * channel; the join rules of the media rooms; server mutes; global-voice sessions and their relays.
 */
export class VoiceService implements MediaPolicy {
  /** Flags by room name and user id, in join order. */
  private readonly present = new Map<string, Map<string, VoiceFlags>>();
  /** Flags a client reported before (or without) being in the room: "<room>|<user>". */
  private readonly reported = new Map<string, VoiceFlags>();
  private readonly sessions = new Map<string, GlobalVoiceSession & { stopRelays: Array<() => void> }>();
  media: MediaServer | undefined;
  mediaUrl = '';
  private readonly news: CommunityNews;

  constructor(
    private readonly community: Community,
    private readonly users: UserDirectory,
    private readonly realtime: RealtimeHub,
    private readonly clock: Clock,
  ) {
    this.news = new CommunityNews(realtime);
  }

  /** The channel a user may join the voice room of, or why not. */
  voiceChannel(user: User, channelId: string): ChannelRecord | VoiceRefusal {
    const channel = this.community.channels.get(channelId);
    if (!channel || channel.serverId === '0') return { code: 'NOT_FOUND', message: 'channel not found' };
    if (!this.community.isMember(channel.serverId, user.id)) return { code: 'PERMISSION_DENIED', message: 'not a member of this server' };
    if (!VOICE_TYPES.has(channel.type)) return { code: 'FAILED_PRECONDITION', message: 'this channel has no voice room' };
    return channel;
  }

  /** The server's group-voice channel, when it has one and the member may use it. */
  groupVoiceChannel(serverId: string, userId: string): ChannelRecord | undefined {
    if (this.member(serverId, userId)?.canUseGroupVoice !== true) return undefined;
    return [...this.community.channels.values()].find((channel) => channel.serverId === serverId && (channel.type as string) === 'GROUP_VOICE');
  }

  /** Flags sent with a join-token request: they hold from the join on. */
  expectFlags(userId: string, room: string, flags: VoiceFlags): void {
    this.reported.set(`${room}|${userId}`, flags);
  }

  /** PUT voice-state: the flags of the user in that channel's room, published when present. */
  reportFlags(user: User, serverId: string, channelId: string, flags: VoiceFlags): void {
    const room = voiceRoomName(serverId, channelId);
    this.reported.set(`${room}|${user.id}`, flags);
    const present = this.present.get(room);
    if (!present?.has(user.id)) return;
    const before = present.get(user.id)!;
    if (before.selfMute === flags.selfMute && before.selfDeaf === flags.selfDeaf) return;
    present.set(user.id, flags);
    this.publish(serverId, { voice_participant_state_changed: { server_id: serverId, channel_id: channelId, user_id: user.id, self_mute: flags.selfMute, self_deaf: flags.selfDeaf } });
  }

  /** GET voice-presence: the server's rooms with someone in them. */
  snapshot(serverId: string): Array<{ channel_id: string; participants: Array<Record<string, unknown>> }> {
    const channels = [];
    for (const [room, present] of this.present) {
      const parsed = parseVoiceRoomName(room);
      if (parsed?.serverId !== serverId || present.size === 0) continue;
      channels.push({ channel_id: parsed.channelId, participants: [...present].map(([userId, flags]) => this.participantJson(userId, flags)) });
    }
    return channels;
  }

  // Media policy.

  joinRefusal(grant: MediaGrant): string | undefined {
    const parsed = parseVoiceRoomName(grant.room);
    const channel = parsed && this.community.channels.get(parsed.channelId);
    if (!parsed || !channel || channel.serverId !== parsed.serverId || !VOICE_TYPES.has(channel.type)) return `no voice room ${grant.room}`;
    if (!this.community.isMember(parsed.serverId, grant.identity)) return `${grant.identity} is not a member of server ${parsed.serverId}`;
    return undefined;
  }

  mayPublish(room: string, identity: string): boolean {
    const parsed = parseVoiceRoomName(room);
    return !parsed || this.member(parsed.serverId, identity)?.voiceMuted !== true;
  }

  joined(room: MediaRoom, participant: RoomParticipant): void {
    const parsed = parseVoiceRoomName(room.name);
    if (!parsed || !participant.link) return;
    const present = this.present.get(room.name) ?? new Map<string, VoiceFlags>();
    this.present.set(room.name, present);
    const flags = this.reported.get(`${room.name}|${participant.identity}`) ?? NO_FLAGS;
    present.set(participant.identity, flags);
    this.publish(parsed.serverId, {
      voice_participant_joined: { server_id: parsed.serverId, channel_id: parsed.channelId, participant: this.participantJson(participant.identity, flags) },
    });
  }

  left(room: MediaRoom, participant: RoomParticipant): void {
    const parsed = parseVoiceRoomName(room.name);
    const present = this.present.get(room.name);
    if (!parsed || !participant.link || !present?.delete(participant.identity)) return;
    if (present.size === 0) this.present.delete(room.name);
    this.reported.delete(`${room.name}|${participant.identity}`);
    this.publish(parsed.serverId, { voice_participant_left: { server_id: parsed.serverId, channel_id: parsed.channelId, user_id: participant.identity } });
    for (const session of this.sessions.values()) {
      if (session.broadcasterUserId === participant.identity && voiceRoomName(session.serverId, session.broadcasterChannelId) === room.name) this.endSession(session.id);
    }
  }

  changed(): void {
    // Names and attributes travel inside the room; presence carries the flags reported over REST.
  }

  // Moderation.

  /** Sets a member's server mute, which takes away (or gives back) the right to publish in its rooms. */
  setVoiceMuted(actor: User, serverId: string, userId: string, muted: boolean): VoiceRefusal | undefined {
    const pair = this.moderating(actor, serverId, userId, 'mute');
    if ('code' in pair) return pair;
    pair.target.voiceMuted = muted;
    this.media?.setPublishing(userId, (room) => parseVoiceRoomName(room)?.serverId === serverId, !muted);
    // The members (and the muted one) learn it as any member change.
    this.news.memberUpdated(serverId, userId, pair.target as MemberRecord);
    return undefined;
  }

  /**
   * Moves a member's voice call to another channel or room of the server. A moderator moves only
   * members ranked below it, and a moderator with a channel scope only into its channels (a room
   * counts as its parent).
   */
  moveMember(actor: User, serverId: string, userId: string, channelId: string, tokenFor: (room: string) => string): VoiceRefusal | undefined {
    const pair = this.moderating(actor, serverId, userId, 'move');
    if ('code' in pair) return pair;
    const { mine } = pair;
    const place = this.community.channels.get(channelId);
    if (!place || place.serverId !== serverId) return { code: 'NOT_FOUND', message: 'channel not found' };
    if (place.type !== 'CHANNEL' && place.type !== 'ROOM') return { code: 'INVALID_ARGUMENT', message: 'a voice call can only be moved to a channel or a room' };
    const scopeId = place.type === 'ROOM' ? place.parentId : place.id;
    if (mine.role === 'SERVER_ROLE_MODERATOR' && !mine.moderatorScopeAllChannels && !mine.moderatorScopeChannelIds?.includes(scopeId)) {
      return { code: 'PERMISSION_DENIED', message: 'the channel is outside your moderation scope' };
    }
    const toRoom = voiceRoomName(serverId, channelId);
    const fromRoom = [...this.present].find(([room, present]) => {
      const parsed = parseVoiceRoomName(room);
      const channel = parsed && this.community.channels.get(parsed.channelId);
      return parsed?.serverId === serverId && channel?.type !== 'GROUP_VOICE' && present.has(userId);
    })?.[0];
    if (!fromRoom) return { code: 'FAILED_PRECONDITION', message: 'the member is not in a voice call on this server' };
    if (fromRoom === toRoom) return undefined;
    // The call keeps its flags in the new room.
    this.reported.set(`${toRoom}|${userId}`, this.present.get(fromRoom)!.get(userId)!);
    if (!this.media?.move(fromRoom, userId, toRoom, tokenFor(toRoom))) return { code: 'FAILED_PRECONDITION', message: 'the member is not in a voice call on this server' };
    return undefined;
  }

  /** Removes the user from every voice room of the server (a kick or a ban from the server). */
  removeFromServer(serverId: string, userId: string): void {
    for (const room of this.media?.roomNames() ?? []) {
      if (parseVoiceRoomName(room)?.serverId === serverId) this.media?.kick(room, userId);
    }
  }

  // Global voice.

  activeSessions(serverId: string): GlobalVoiceSession[] {
    return [...this.sessions.values()].filter((session) => session.serverId === serverId).map(sessionRecord);
  }

  /** Starts relaying the user's microphone from its room into every other voice room of the server. */
  startSession(user: User, serverId: string, channelId: string): GlobalVoiceSession | VoiceRefusal {
    if (this.member(serverId, user.id)?.canUseGlobalVoice !== true) return { code: 'PERMISSION_DENIED', message: 'global voice is not granted' };
    const room = voiceRoomName(serverId, channelId);
    const source = this.media?.publishedTrack(room, user.id);
    if (!this.present.get(room)?.has(user.id) || !source) return { code: 'FAILED_PRECONDITION', message: 'not speaking in a voice room of this server' };
    const session = { id: newSnowflake(this.clock.now()), serverId, broadcasterUserId: user.id, broadcasterChannelId: channelId, startedAt: this.clock.now(), stopRelays: [] as Array<() => void> };
    const metadata = JSON.stringify({ relay_origin: true, source_identity: user.id });
    for (const other of this.media?.roomNames() ?? []) {
      if (other !== room && parseVoiceRoomName(other)?.serverId === serverId) {
        session.stopRelays.push(this.media!.addRelay(other, `relay-${session.id}`, metadata, source));
      }
    }
    this.sessions.set(session.id, session);
    this.publish(serverId, {
      global_voice_session_started: {
        session: sessionJson(session),
        broadcaster_username: user.username,
        broadcaster_display_name: user.displayName,
        ...(user.avatar !== undefined && { broadcaster_avatar: user.avatar }),
      },
    });
    return sessionRecord(session);
  }

  stopSession(user: User, serverId: string, sessionId: string): VoiceRefusal | undefined {
    const session = this.sessions.get(sessionId);
    if (!session || session.serverId !== serverId) return { code: 'NOT_FOUND', message: 'session not found' };
    if (session.broadcasterUserId !== user.id) return { code: 'PERMISSION_DENIED', message: 'not your session' };
    this.endSession(sessionId);
    return undefined;
  }

  private endSession(sessionId: string): void {
    const session = this.sessions.get(sessionId);
    if (!session) return;
    this.sessions.delete(sessionId);
    for (const stop of session.stopRelays) stop();
    this.publish(session.serverId, {
      global_voice_session_ended: {
        session_id: session.id,
        server_id: session.serverId,
        broadcaster_user_id: session.broadcasterUserId,
        end_reason: 'GLOBAL_VOICE_END_REASON_STOPPED',
      },
    });
  }

  /** The actor and the target when the actor is a moderator or above and ranks above the target. */
  private moderating(actor: User, serverId: string, userId: string, action: string): { mine: VoiceMember; target: VoiceMember } | VoiceRefusal {
    const target = this.member(serverId, userId);
    const mine = this.member(serverId, actor.id);
    if (!mine) return { code: 'PERMISSION_DENIED', message: 'not a member of this server' };
    if (!target) return { code: 'NOT_FOUND', message: 'member not found' };
    if (RANK[mine.role] < RANK.SERVER_ROLE_MODERATOR || RANK[mine.role] <= RANK[target.role]) {
      return { code: 'PERMISSION_DENIED', message: `not allowed to ${action} this member` };
    }
    return { mine, target };
  }

  private member(serverId: string, userId: string): VoiceMember | undefined {
    return this.community.servers.get(serverId)?.members.get(userId) as VoiceMember | undefined;
  }

  private participantJson(userId: string, flags: VoiceFlags): Record<string, unknown> {
    const user = this.users.get(userId);
    return {
      user_id: userId,
      username: user?.username ?? '',
      display_name: user?.displayName ?? '',
      ...(user?.avatar !== undefined && { avatar: user.avatar }),
      self_mute: flags.selfMute,
      self_deaf: flags.selfDeaf,
    };
  }

  private publish(serverId: string, payload: DispatchPayload): void {
    this.realtime.publishDispatch('server', serverId, `voice_presence:server:${serverId}`, payload);
  }
}

const sessionRecord = ({ id, serverId, broadcasterUserId, broadcasterChannelId, startedAt }: GlobalVoiceSession): GlobalVoiceSession => ({
  id,
  serverId,
  broadcasterUserId,
  broadcasterChannelId,
  startedAt,
});

export const sessionJson = (session: GlobalVoiceSession) => ({
  id: session.id,
  server_id: session.serverId,
  broadcaster_user_id: session.broadcasterUserId,
  broadcaster_channel_id: session.broadcasterChannelId,
  started_at: String(session.startedAt),
});
