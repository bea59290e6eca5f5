import { emptyReply, jsonReply, type Reply } from '../http/reply';
import type { ChannelRecord, ServerRecord } from './community';
import type { PathRoutes } from '../api/pathRoutes';
import { forMember } from '../api/serverRoutes';
import { BadRequest, isDecimalId, invalidArgument, jsonObjectBody, notFound, permissionDenied } from '../api/requestValues';
import { withUser } from '../api/signedInUser';
import type { User } from '../api/users';
import type { ServiceRequest } from '../http/request';
import { optionalFlag, optionalText } from './bodyValues';
import { CHANNEL_PASSWORD_MAX_LENGTH, CHANNEL_PASSWORD_MIN_LENGTH, channelPasswordMatches, hashChannelPassword } from './channelPasswords';
import type { CommunityContext } from './communityContext';
import { CommunityNews } from './communityNews';
import { newSnowflake } from '../ids';
import { channelJson, hasPermission, PERMISSION } from './serverJson';

function channelPassword(value: unknown): string {
  if (typeof value !== 'string') throw new BadRequest('password must be a text');
  if (value.length < CHANNEL_PASSWORD_MIN_LENGTH || value.length > CHANNEL_PASSWORD_MAX_LENGTH) {
    throw new BadRequest(`password must be ${CHANNEL_PASSWORD_MIN_LENGTH} to ${CHANNEL_PASSWORD_MAX_LENGTH} characters long`);
  }
  return value;
}

const CHANNEL_NAME_MAX_LENGTH = 100;

/** The types a member may create: channels (0, voice and text), rooms (1) and text-only channels (4). */
function channelType(value: unknown): 'CHANNEL' | 'ROOM' | 'ANNOUNCEMENT' {
  if (value === undefined || value === null || value === 0) return 'CHANNEL';
  if (value === 1) return 'ROOM';
  if (value === 4) return 'ANNOUNCEMENT';
  throw new BadRequest('type must be 0 (channel), 1 (room) or 4 (text only)');
}

/** A server's channels and rooms: the list, changes, deletion and unlocking a locked channel. */
export function addChannelRoutes(routes: PathRoutes, ctx: CommunityContext): void {
  const { community, clock } = ctx;
  const news = new CommunityNews(ctx.realtime);

  /** A channel of a server the user belongs to, or the error to answer. */
  const inServerChannel = (handle: (server: ServerRecord, channel: ChannelRecord, user: User, req: ServiceRequest) => Reply) =>
    withUser(ctx, (user, req, { serverId, channelId }) =>
      forMember(community, serverId, user, (server) => {
        if (!isDecimalId(channelId)) return invalidArgument('channel id must be a decimal id');
        const channel = community.channels.get(channelId);
        return channel && channel.serverId === server.id ? handle(server, channel, user, req) : notFound('channel not found');
      }),
    );

  const managing = (server: ServerRecord, user: User) => hasPermission(server.members.get(user.id), PERMISSION.ManageServer);

  routes.add(
    'GET',
    '/api/v1/servers/{serverId}/channels',
    withUser(ctx, (user, _req, { serverId }) =>
      forMember(community, serverId, user, (server) =>
        jsonReply(200, { channels: community.channelsOf(server.id).filter((channel) => channel.type !== 'ROOM').map((channel) => channelJson(community, channel)) }),
      ),
    ),
  );

  routes.add(
    'POST',
    '/api/v1/servers/{serverId}/channels',
    withUser(ctx, (user, req, { serverId }) =>
      forMember(community, serverId, user, (server) => {
        if (!managing(server, user)) return permissionDenied('creating channels needs ManageServer');
        const body = jsonObjectBody(req);
        const type = channelType(body.type);
        const name = optionalText(body, 'name', CHANNEL_NAME_MAX_LENGTH) ?? '';
        if (name.trim() === '') return invalidArgument('name must not be empty');
        const now = clock.now();
        const channel: ChannelRecord = { id: newSnowflake(now), serverId: server.id, parentId: '0', name, type, recipientIds: [], createdAt: now, updatedAt: now };
        if (type === 'ROOM') {
          const parentId = typeof body.parent_id === 'number' ? String(body.parent_id) : body.parent_id;
          const parent = typeof parentId === 'string' && isDecimalId(parentId) ? community.channels.get(parentId) : undefined;
          if (!parent || parent.serverId !== server.id || parent.type !== 'CHANNEL') return invalidArgument('a room needs a voice channel of this server as its parent');
          channel.parentId = parent.id;
        } else {
          channel.description = optionalText(body, 'description') ?? '';
          channel.adultOnly = optionalFlag(body, 'adult_only') ?? false;
          const iconId = 'icon_sprite' in body ? optionalText((body.icon_sprite ?? {}) as Record<string, unknown>, 'icon_id', 64) : undefined;
          if (iconId) channel.iconId = iconId;
          if (optionalFlag(body, 'private') === true) channel.passwordHash = hashChannelPassword(channelPassword(body.password));
        }
        community.channels.set(channel.id, channel);
        // Whoever sets a password knows it.
        if (channel.passwordHash) community.unlock(user.id, channel.id);
        news.serverStateChanged(server.id);
        return jsonReply(200, channelJson(community, channel));
      }),
    ),
  );

  routes.add(
    'PATCH',
    '/api/v1/servers/{serverId}/channels/{channelId}',
    inServerChannel((server, channel, user, req) => {
      if (!managing(server, user)) return permissionDenied('changing channels needs ManageServer');
      const body = jsonObjectBody(req);
      const name = optionalText(body, 'name', CHANNEL_NAME_MAX_LENGTH);
      if (name !== undefined && name.trim() === '') return invalidArgument('name must not be empty');
      const description = optionalText(body, 'description');
      const locked = optionalFlag(body, 'private');
      const adultOnly = optionalFlag(body, 'adult_only');
      const iconId = 'icon_sprite' in body ? optionalText((body.icon_sprite ?? {}) as Record<string, unknown>, 'icon_id', 64) : undefined;
      // A room takes its parent's lock; a new lock needs its password.
      if (locked !== undefined && channel.type === 'ROOM') return invalidArgument('a room takes its channel\'s lock');
      const password = 'password' in body ? channelPassword(body.password) : undefined;
      if (locked === true && password === undefined && !channel.passwordHash) return invalidArgument('a locked channel needs a password');
      if (name !== undefined) channel.name = name;
      if (description !== undefined) channel.description = description;
      if (iconId !== undefined) channel.iconId = iconId;
      if (adultOnly !== undefined) channel.adultOnly = adultOnly;
      if (locked === false) channel.passwordHash = undefined;
      else if (password !== undefined) {
        channel.passwordHash = hashChannelPassword(password);
        // A new password locks everyone out again.
        for (const unlocked of community.unlockedBy.values()) unlocked.delete(channel.id);
        community.unlock(user.id, channel.id);
      }
      channel.updatedAt = clock.now();
      news.serverStateChanged(server.id);
      return jsonReply(200, channelJson(community, channel));
    }),
  );

  routes.add(
    'DELETE',
    '/api/v1/servers/{serverId}/channels/{channelId}',
    inServerChannel((server, channel, user) => {
      if (!managing(server, user)) return permissionDenied('deleting channels needs ManageServer');
      for (const room of community.channelsOf(server.id)) if (room.type === 'ROOM' && room.parentId === channel.id) community.channels.delete(room.id);
      community.channels.delete(channel.id);
      news.serverStateChanged(server.id);
      return emptyReply();
    }),
  );

  routes.add(
    'POST',
    '/api/v1/servers/{serverId}/channels/{channelId}/unlock',
    inServerChannel((_server, channel, user, req) => {
      const password = jsonObjectBody(req).password;
      if (typeof password !== 'string') return invalidArgument('password must be a text');
      const holder = community.lockHolder(channel);
      if (!holder.passwordHash) return emptyReply();
      if (!channelPasswordMatches(password, holder.passwordHash)) return permissionDenied('wrong password');
      community.unlock(user.id, holder.id);
      return emptyReply();
    }),
  );
}
