import { jsonReply, type Reply } from '../http/reply';
import type { Community, ServerRecord } from './community';
import type { PathRoutes } from './pathRoutes';
import { serverEventJson } from './recordJson';
import { invalidArgument, isDecimalId, notFound, permissionDenied } from './requestValues';
import { withUser, type SessionContext } from './signedInUser';
import type { User } from './users';

/** The server's reply for one of its members, or the error to answer. */
export function forMember(community: Community, serverId: string, user: User, reply: (server: ServerRecord) => Reply): Reply {
  if (!isDecimalId(serverId)) return invalidArgument('server id must be a decimal id');
  const server = community.servers.get(serverId);
  if (!server) return notFound('server not found');
  if (!server.members.has(user.id)) return permissionDenied('not a member of this server');
  return reply(server);
}

/** A server's events and who is in its voice channels. */
export function addServerRoutes(routes: PathRoutes, ctx: SessionContext & { community: Community }): void {
  const { community } = ctx;

  routes.add(
    'GET',
    '/api/v1/servers/{serverId}/events',
    withUser(ctx, (user, _req, { serverId }) =>
      forMember(community, serverId, user, (server) => {
        const events = [...community.events.values()].filter((event) => event.serverId === server.id).sort((a, b) => a.startsAt - b.startsAt);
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
