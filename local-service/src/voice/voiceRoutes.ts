import { jsonReply, type Reply } from '../http/reply';
import { apiError, GrpcCode } from '../api/apiErrors';
import type { ChannelRecord, Community } from '../community/community';
import { PathRoutes, type RouteHandler } from '../api/pathRoutes';
import { BadRequest, isDecimalId, jsonObjectBody } from '../api/requestValues';
import { forMember } from '../api/serverRoutes';
import { withUser, type SessionContext } from '../api/signedInUser';
import type { User } from '../api/users';
import type { MediaTokens } from '../media/accessTokens';
import { sessionJson, type VoiceFlags, type VoiceRefusal, type VoiceService } from './voiceService';
import { voiceRoomName } from './voiceRoomName';

export interface VoiceContext extends SessionContext {
  community: Community;
  voice: VoiceService;
  mediaTokens: MediaTokens;
}

const STATUS: Record<VoiceRefusal['code'], number> = { INVALID_ARGUMENT: 400, PERMISSION_DENIED: 403, NOT_FOUND: 404, FAILED_PRECONDITION: 400 };

const refused = (refusal: VoiceRefusal): Reply => apiError(STATUS[refusal.code], GrpcCode[refusal.code], refusal.message);

function text(body: Record<string, unknown>, name: string): string {
  const value = body[name];
  if (typeof value !== 'string' || value.trim() === '') throw new BadRequest(`${name} is required`);
  return value.trim();
}

function flag(body: Record<string, unknown>, name: string): boolean {
  const value = body[name] ?? false;
  if (typeof value !== 'boolean') throw new BadRequest(`${name} must be a boolean`);
  return value;
}

function id(body: Record<string, unknown>, name: string): string {
  const value = text(body, name);
  if (!isDecimalId(value)) throw new BadRequest(`${name} must be a decimal id`);
  return value;
}

/** A route taking `{channel_id, self_mute, self_deaf}` for a channel with a voice room the user may join. */
function forVoiceChannel(ctx: VoiceContext, handle: (user: User, channel: ChannelRecord, flags: VoiceFlags) => Reply): RouteHandler {
  return withUser(ctx, (user, req) => {
    const body = jsonObjectBody(req);
    const channel = ctx.voice.voiceChannel(user, id(body, 'channel_id'));
    if ('code' in channel) return refused(channel);
    return handle(user, channel, { selfMute: flag(body, 'self_mute'), selfDeaf: flag(body, 'self_deaf') });
  });
}

/** The REST API of voice: join tokens, voice state, presence, global voice, member mute and move. */
export function voiceRoutes(ctx: VoiceContext): PathRoutes {
  const { voice, community } = ctx;
  const routes = new PathRoutes();

  routes.add(
    'POST',
    '/api/v1/rtc/join-token',
    forVoiceChannel(ctx, (user, channel, flags) => {
      const room = voiceRoomName(channel.serverId, channel.id);
      voice.expectFlags(user.id, room, flags);
      const grant = (roomName: string) =>
        ctx.mediaTokens.issue({ identity: user.id, name: user.displayName || user.username, room: roomName, canPublish: true, canSubscribe: true });
      const main = grant(room);
      const group = voice.groupVoiceChannel(channel.serverId, user.id);
      if (group) voice.expectFlags(user.id, voiceRoomName(group.serverId, group.id), flags);
      return jsonReply(200, {
        server_url: voice.mediaUrl,
        token: main.token,
        ...(group && { group_voice_token: grant(voiceRoomName(group.serverId, group.id)).token }),
        expires_at: String(Math.floor(main.expiresAt / 1000)),
      });
    }),
  );

  routes.add(
    'PUT',
    '/api/v1/rtc/voice-state',
    forVoiceChannel(ctx, (user, channel, flags) => {
      voice.reportFlags(user, channel.serverId, channel.id, flags);
      return jsonReply(200, {});
    }),
  );

  routes.add(
    'GET',
    '/api/v1/servers/{serverId}/voice-presence',
    withUser(ctx, (user, _req, { serverId }) => forMember(community, serverId, user, () => jsonReply(200, { channels: voice.snapshot(serverId) }))),
  );

  routes.add(
    'GET',
    '/api/v1/servers/{serverId}/global-voice/sessions/active',
    withUser(ctx, (user, _req, { serverId }) =>
      forMember(community, serverId, user, () => jsonReply(200, { sessions: voice.activeSessions(serverId).map(sessionJson) })),
    ),
  );

  routes.add(
    'POST',
    '/api/v1/servers/{serverId}/global-voice/sessions',
    withUser(ctx, (user, req, { serverId }) =>
      forMember(community, serverId, user, () => {
        const started = voice.startSession(user, serverId, id(jsonObjectBody(req), 'channel_id'));
        return 'code' in started ? refused(started) : jsonReply(200, { session: sessionJson(started) });
      }),
    ),
  );

  routes.add(
    'POST',
    '/api/v1/servers/{serverId}/global-voice/sessions/{sessionId}/stop',
    withUser(ctx, (user, _req, { serverId, sessionId }) =>
      forMember(community, serverId, user, () => {
        const refusal = voice.stopSession(user, serverId, sessionId);
        return refusal ? refused(refusal) : jsonReply(200, {});
      }),
    ),
  );

  routes.add(
    'PATCH',
    '/api/v1/servers/{serverId}/members/{userId}/voice-muted',
    withUser(ctx, (user, req, { serverId, userId }) =>
      forMember(community, serverId, user, () => {
        if (!isDecimalId(userId)) throw new BadRequest('user id must be a decimal id');
        const body = jsonObjectBody(req);
        if (typeof body.muted !== 'boolean') throw new BadRequest('muted must be a boolean');
        const refusal = voice.setVoiceMuted(user, serverId, userId, body.muted);
        return refusal ? refused(refusal) : jsonReply(200, {});
      }),
    ),
  );

  routes.add(
    'POST',
    '/api/v1/servers/{serverId}/members/{userId}/voice/move',
    withUser(ctx, (user, req, { serverId, userId }) =>
      forMember(community, serverId, user, () => {
        const channelId = id(jsonObjectBody(req), 'channel_id');
        const moved = ctx.users.get(userId);
        const tokenFor = (room: string) =>
          ctx.mediaTokens.issue({ identity: userId, name: moved?.displayName || moved?.username || userId, room, canPublish: true, canSubscribe: true }).token;
        const refusal = voice.moveMember(user, serverId, userId, channelId, tokenFor);
        return refusal ? refused(refusal) : jsonReply(200, {});
      }),
    ),
  );

  return routes;
}
