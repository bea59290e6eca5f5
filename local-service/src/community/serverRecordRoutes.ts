import { emptyReply, jsonReply } from '../http/reply';
import { newMember, type ServerRecord } from './community';
import type { PathRoutes } from '../api/pathRoutes';
import { forMember } from '../api/serverRoutes';
import { BadRequest, failedPrecondition, invalidArgument, isDecimalId, jsonObjectBody, notFound, permissionDenied } from '../api/requestValues';
import { withUser } from '../api/signedInUser';
import type { User } from '../api/users';
import { newSnowflake } from '../ids';
import { optionalFlag, optionalText, optionalTexts } from './bodyValues';
import type { JoinRequests } from './joinRequests';
import { dataUrlPicture, storePicture } from './serverPictures';
import { onlineUserIds, type CommunityContext } from './communityContext';
import { CommunityNews } from './communityNews';
import { hasPermission, PERMISSION, serverJson } from './serverJson';

const SEARCH_PAGE_SIZE = 20;
const SEARCH_MAX_PAGE_SIZE = 50;
const NAME_MAX_LENGTH = 100;

const ICON_MAX_BYTES = 2 * 1024 * 1024;
const COVER_MAX_BYTES = 5 * 1024 * 1024;
const DEFAULT_TIMEZONE = 'Europe/Moscow';

/** The name as sent, trimmed: a blank one is refused. */
function serverName(value: unknown): string {
  if (typeof value !== 'string') throw new BadRequest('name must be a text');
  const name = value.trim();
  if (name === '') throw new BadRequest('The server name must not be blank');
  if (name.length > NAME_MAX_LENGTH) throw new BadRequest(`The server name must be at most ${NAME_MAX_LENGTH} characters long`);
  return name;
}

function timezone(body: Record<string, unknown>): string | undefined {
  const zone = optionalText(body, 'timezone', 64);
  if (zone === undefined) return undefined;
  try {
    new Intl.DateTimeFormat('en-US', { timeZone: zone });
  } catch {
    throw new BadRequest('timezone must be an IANA time-zone name');
  }
  return zone;
}

function visibility(value: unknown): ServerRecord['visibility'] | undefined {
  if (value === undefined || value === null) return undefined;
  if (value === 1 || value === 'SERVER_VISIBILITY_PUBLIC') return 'PUBLIC';
  if (value === 2 || value === 'SERVER_VISIBILITY_PRIVATE') return 'PRIVATE';
  throw new BadRequest('visibility must be 1 (public) or 2 (private)');
}

function iconSprite(value: unknown): ServerRecord['iconSprite'] | undefined {
  if (value === undefined || value === null) return undefined;
  if (typeof value !== 'object' || Array.isArray(value)) throw new BadRequest('icon_sprite must be an object');
  const sprite = value as Record<string, unknown>;
  return { iconId: optionalText(sprite, 'icon_id', 64) ?? '', iconColor: optionalText(sprite, 'icon_color', 32) ?? '' };
}

function pageNumber(text: string | null, name: string, fallback: number): number {
  if (text === null || text === '') return fallback;
  const value = Number(text);
  if (!Number.isInteger(value) || value < 0) throw new BadRequest(`${name} must be a whole number`);
  return value;
}

/** The servers a user belongs to, joining and leaving them, and the servers themselves. */
export function addServerRecordRoutes(routes: PathRoutes, ctx: CommunityContext, joinRequests: JoinRequests): void {
  const { community, realtime, clock } = ctx;
  const news = new CommunityNews(realtime);
  const json = (server: ServerRecord, user: User) => serverJson(server, user.id, onlineUserIds(realtime), joinRequests.statusNumber(server.id, user.id));
  /** An uploaded picture of the body's member, stored; undefined when the member is absent. */
  const picture = (body: Record<string, unknown>, name: 'icon' | 'cover', serverId: string): string | undefined => {
    if (body[name] === undefined || body[name] === null) return undefined;
    const folder = name === 'icon' ? 'icons' : 'covers';
    return storePicture(community, folder, serverId, dataUrlPicture(body[name], name, name === 'icon' ? ICON_MAX_BYTES : COVER_MAX_BYTES));
  };

  /** The server of the path, or the error to answer. */
  const withServer = (handle: (server: ServerRecord, user: User, body: () => Record<string, unknown>) => ReturnType<typeof jsonReply>) =>
    withUser(ctx, (user, req, { serverId }) => {
      if (!isDecimalId(serverId)) return invalidArgument('server id must be a decimal id');
      const server = community.servers.get(serverId);
      return server ? handle(server, user, () => jsonObjectBody(req)) : notFound('server not found');
    });

  routes.add(
    'GET',
    '/api/users/@me/servers',
    withUser(ctx, (user) =>
      jsonReply(200, { servers: [...community.servers.values()].filter((server) => server.members.has(user.id)).map((server) => json(server, user)) }),
    ),
  );

  routes.add(
    'PUT',
    '/api/users/@me/servers/{serverId}',
    withServer((server, user) => {
      if (server.bannedIds.has(user.id)) return permissionDenied('you are banned from this server');
      if (!server.members.has(user.id)) {
        if (server.visibility === 'PRIVATE') return permissionDenied('this server is private: send a join request');
        server.members.set(user.id, newMember('SERVER_ROLE_USER', clock.now()));
      }
      return jsonReply(200, json(server, user));
    }),
  );

  routes.add(
    'DELETE',
    '/api/users/@me/servers/{serverId}',
    withServer((server, user) => {
      if (!server.members.has(user.id)) return notFound('not a member of this server');
      if (server.ownerId === user.id) return failedPrecondition('the owner cannot leave their server: delete it instead');
      server.members.delete(user.id);
      news.memberRemoved(server.id, user.id);
      return emptyReply();
    }),
  );

  routes.add(
    'GET',
    '/api/v1/servers',
    withUser(ctx, (user, req) => {
      const query = (req.query.get('query') ?? '').trim().toLowerCase();
      const tags = req.query.getAll('tags');
      const pageSize = Math.min(pageNumber(req.query.get('page_size'), 'page_size', SEARCH_PAGE_SIZE), SEARCH_MAX_PAGE_SIZE);
      const offset = pageNumber(req.query.get('offset'), 'offset', 0);
      const found = [...community.servers.values()].filter(
        (server) =>
          (query === '' || server.name.toLowerCase().includes(query) || server.description.toLowerCase().includes(query)) &&
          tags.every((tag) => server.tags.includes(tag)),
      );
      return jsonReply(200, { servers: found.slice(offset, offset + pageSize).map((server) => json(server, user)), total_count: found.length });
    }),
  );

  routes.add(
    'POST',
    '/api/v1/servers',
    withUser(ctx, (user, req) => {
      const body = jsonObjectBody(req);
      const now = clock.now();
      const id = newSnowflake(now);
      // Every value is read before anything is stored.
      const fields = {
        name: serverName(body.name),
        description: (optionalText(body, 'description') ?? '').trim(),
        timezone: timezone(body) ?? DEFAULT_TIMEZONE,
        sprite: iconSprite(body.icon_sprite),
        tags: optionalTexts(body, 'tags') ?? [],
        visibility: visibility(body.visibility) ?? 'PUBLIC',
      };
      const icon = picture(body, 'icon', id) ?? '';
      const server: ServerRecord = {
        id,
        name: fields.name,
        description: fields.description,
        ownerId: user.id,
        timezone: fields.timezone,
        createdAt: now,
        icon,
        cover: picture(body, 'cover', id) ?? '',
        iconSprite: icon ? null : (fields.sprite ?? { iconId: 'bookmark', iconColor: '#F95E1F' }),
        tags: fields.tags,
        visibility: fields.visibility,
        vornid: '',
        preferredLocale: 'ru-RU',
        members: new Map([[user.id, newMember('SERVER_ROLE_OWNER', now)]]),
        bannedIds: new Set(),
      };
      community.servers.set(server.id, server);
      const channel = (name: string, type: 'CHANNEL' | 'GROUP_VOICE') => {
        const id = newSnowflake(now);
        community.channels.set(id, { id, serverId: server.id, parentId: '0', name, type, recipientIds: [], createdAt: now, updatedAt: now });
      };
      channel('general', 'CHANNEL');
      channel('Group voice', 'GROUP_VOICE');
      return jsonReply(200, json(server, user));
    }),
  );

  routes.add(
    'GET',
    '/api/v1/servers/{serverId}',
    withServer((server, user) => jsonReply(200, json(server, user))),
  );

  routes.add(
    'PATCH',
    '/api/v1/servers/{serverId}',
    withServer((server, user, readBody) => {
      if (!hasPermission(server.members.get(user.id), PERMISSION.ManageServer)) return permissionDenied('changing the server needs ManageServer');
      const body = readBody();
      // Every value is read before anything changes; pictures are stored last.
      const sprite = iconSprite(body.icon_sprite);
      const clearTags = optionalFlag(body, 'clear_tags') === true;
      const removeCover = body.cover === '';
      const changes: Partial<ServerRecord> = {
        ...('name' in body && { name: serverName(body.name) }),
        ...(optionalText(body, 'description') !== undefined && { description: optionalText(body, 'description')!.trim() }),
        ...(optionalTexts(body, 'tags') !== undefined && { tags: optionalTexts(body, 'tags') }),
        ...(clearTags && { tags: [] }),
        ...(visibility(body.visibility) !== undefined && { visibility: visibility(body.visibility) }),
        ...(timezone(body) !== undefined && { timezone: timezone(body) }),
        ...(optionalText(body, 'preferred_locale', 16) !== undefined && { preferredLocale: optionalText(body, 'preferred_locale', 16) }),
        ...(optionalText(body, 'vornid', 32) !== undefined && { vornid: optionalText(body, 'vornid', 32) }),
        // A sprite and an uploaded icon stand instead of each other.
        ...(sprite !== undefined && { iconSprite: sprite, icon: '' }),
      };
      const icon = picture(body, 'icon', server.id);
      const cover = removeCover ? '' : picture(body, 'cover', server.id);
      if (icon !== undefined) Object.assign(changes, { icon, iconSprite: null });
      if (cover !== undefined) changes.cover = cover;
      const turnsPublic = server.visibility === 'PRIVATE' && changes.visibility === 'PUBLIC';
      Object.assign(server, changes);
      // A public server needs no requests: the pending ones are approved.
      if (turnsPublic) joinRequests.decide(server, joinRequests.pendingOf(server.id), true);
      return jsonReply(200, json(server, user));
    }),
  );

  routes.add(
    'DELETE',
    '/api/v1/servers/{serverId}',
    withUser(ctx, (user, _req, { serverId }) =>
      forMember(community, serverId, user, (server) => {
        if (server.ownerId !== user.id) return permissionDenied('only the owner may delete the server');
        const memberIds = [...server.members.keys()];
        community.servers.delete(server.id);
        for (const channel of community.channelsOf(server.id)) community.channels.delete(channel.id);
        for (const memberId of memberIds) news.memberRemoved(server.id, memberId);
        return emptyReply();
      }),
    ),
  );
}
