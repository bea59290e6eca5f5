import { emptyReply, jsonReply, type Reply } from '../http/reply';
import type { CommunityContext } from '../community/communityContext';
import { CommunityNews } from '../community/communityNews';
import { optionalText, requiredMillis } from '../community/bodyValues';
import { hasPermission, PERMISSION } from '../community/serverJson';
import { newSnowflake } from '../ids';
import type { Community, ServerEventRecord, ServerRecord } from '../community/community';
import type { PathRoutes } from './pathRoutes';
import { serverEventJson } from './recordJson';
import { BadRequest, failedPrecondition, invalidArgument, isDecimalId, jsonObjectBody, notFound, permissionDenied } from './requestValues';
import { withUser } from './signedInUser';
import type { User } from './users';

/** How many events a server may hold. */
export const SERVER_EVENTS_CAP = 100;
const EVENT_NAME_MAX_LENGTH = 100;

/** The four fields of an event's body, checked. */
function eventFields(body: Record<string, unknown>) {
  const name = optionalText(body, 'name', EVENT_NAME_MAX_LENGTH) ?? '';
  if (name.trim() === '') throw new BadRequest('name must not be empty');
  const startsAt = requiredMillis(body, 'starts_at');
  const endsAt = requiredMillis(body, 'ends_at');
  if (endsAt <= startsAt) throw new BadRequest('ends_at must come after starts_at');
  return { name, description: optionalText(body, 'description', 2000) ?? '', startsAt, endsAt };
}

/** The server's reply for one of its members, or the error to answer. */
export function forMember(community: Community, serverId: string, user: User, reply: (server: ServerRecord) => Reply): Reply {
  if (!isDecimalId(serverId)) return invalidArgument('server id must be a decimal id');
  const server = community.servers.get(serverId);
  if (!server) return notFound('server not found');
  if (!server.members.has(user.id)) return permissionDenied('not a member of this server');
  return reply(server);
}

/** A server's events and who is in its voice channels. */
export function addServerRoutes(routes: PathRoutes, ctx: CommunityContext): void {
  const { community, clock } = ctx;
  const news = new CommunityNews(ctx.realtime);
  const eventsOf = (serverId: string) => [...community.events.values()].filter((event) => event.serverId === serverId);

  /** A handler for members who may manage the server's events. */
  const managingEvents = (handle: (server: ServerRecord, user: User, body: () => Record<string, unknown>, eventId: string) => Reply) =>
    withUser(ctx, (user, req, { serverId, eventId }) =>
      forMember(community, serverId, user, (server) =>
        hasPermission(server.members.get(user.id), PERMISSION.ManageEvents)
          ? handle(server, user, () => jsonObjectBody(req), eventId ?? '')
          : permissionDenied('managing events needs ManageEvents'),
      ),
    );
  const heldEvent = (server: ServerRecord, eventId: string): ServerEventRecord | undefined => {
    const event = isDecimalId(eventId) ? community.events.get(eventId) : undefined;
    return event?.serverId === server.id ? event : undefined;
  };

  routes.add(
    'POST',
    '/api/v1/servers/{serverId}/events',
    managingEvents((server, user, body) => {
      const fields = eventFields(body());
      if (eventsOf(server.id).length >= SERVER_EVENTS_CAP) return failedPrecondition(`a server holds at most ${SERVER_EVENTS_CAP} events`);
      const now = clock.now();
      const event: ServerEventRecord = { id: newSnowflake(now), serverId: server.id, ...fields, createdBy: user.id, createdAt: now, updatedAt: now };
      community.events.set(event.id, event);
      news.eventCreated(event);
      return jsonReply(200, serverEventJson(event));
    }),
  );

  routes.add(
    'PUT',
    '/api/v1/servers/{serverId}/events/{eventId}',
    managingEvents((server, _user, body, eventId) => {
      const event = heldEvent(server, eventId);
      if (!event) return notFound('event not found');
      Object.assign(event, eventFields(body()), { updatedAt: Math.max(clock.now(), event.updatedAt + 1) });
      news.eventUpdated(event);
      return jsonReply(200, serverEventJson(event));
    }),
  );

  routes.add(
    'DELETE',
    '/api/v1/servers/{serverId}/events/{eventId}',
    managingEvents((server, _user, _body, eventId) => {
      const event = heldEvent(server, eventId);
      if (!event) return notFound('event not found');
      community.events.delete(event.id);
      news.eventDeleted(server.id, event.id);
      return emptyReply();
    }),
  );

  routes.add(
    'GET',
    '/api/v1/servers/{serverId}/events',
    withUser(ctx, (user, _req, { serverId }) =>
      forMember(community, serverId, user, (server) => {
        const events = eventsOf(server.id).sort((a, b) => a.startsAt - b.startsAt);
        return jsonReply(200, { events: events.map(serverEventJson) });
      }),
    ),
  );

  // Nobody is in a voice channel until the realtime side lets people join.
  routes.add(
    'GET',
    '/api/v1/servers/{serverId}/voice-presence',
    withUser(ctx, (user, _req, { serverId }) => forMember(community, serverId, user, () => jsonReply(200, { channels: [] }))),
  );

  routes.add(
    'GET',
    '/api/v1/servers/{serverId}/global-voice/sessions/active',
    withUser(ctx, (user, _req, { serverId }) => forMember(community, serverId, user, () => jsonReply(200, { sessions: [] }))),
  );
}
