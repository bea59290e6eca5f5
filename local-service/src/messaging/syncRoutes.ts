import { jsonReply } from '../http/reply';
import type { Community } from '../community/community';
import type { PathRoutes } from '../api/pathRoutes';
import { BadRequest, jsonObjectBody } from '../api/requestValues';
import { forMember } from '../api/serverRoutes';
import { withUser, type SessionContext } from '../api/signedInUser';
import type { ServiceRequest } from '../http/request';
import type { MessagingState } from './messagingState';

/** Deltas per page at most, whatever the client asks for. */
export const SYNC_PAGE_MAX = 50;

/** `{since_version, page_size, page_token}`; absent values mean from the start, the largest page, the first page. */
function syncRequest(req: ServiceRequest) {
  const body = jsonObjectBody(req);
  const since = body.since_version ?? '0';
  const pageToken = body.page_token ?? '';
  const pageSize = body.page_size ?? SYNC_PAGE_MAX;
  if (typeof since !== 'string' && typeof since !== 'number') throw new BadRequest('since_version must be a decimal text');
  if (typeof pageToken !== 'string') throw new BadRequest('page_token must be a text');
  if (!Number.isInteger(pageSize) || (pageSize as number) < 0) throw new BadRequest('page_size must be a whole number');
  return { since: String(since), pageToken, pageSize: Math.min((pageSize as number) || SYNC_PAGE_MAX, SYNC_PAGE_MAX) };
}

/** The personal-state and channel-inbox syncs: pages of deltas since a version. */
export function addSyncRoutes(routes: PathRoutes, ctx: SessionContext & { community: Community; messaging: MessagingState }): void {
  const { community, messaging } = ctx;

  routes.add(
    'POST',
    '/api/v1/users/@me/messaging/sync',
    withUser(ctx, (user, req) => {
      const { since, pageToken, pageSize } = syncRequest(req);
      return jsonReply(200, messaging.personalState(user.id).log.page(since, pageToken, pageSize));
    }),
  );

  routes.add(
    'POST',
    '/api/v1/servers/{serverId}/messaging/channel-inbox/sync',
    withUser(ctx, (user, req, { serverId }) =>
      forMember(community, serverId, user, (server) => {
        const { since, pageToken, pageSize } = syncRequest(req);
        return jsonReply(200, { server_id: server.id, ...messaging.channelInbox(user.id, server.id).log.page(since, pageToken, pageSize) });
      }),
    ),
  );
}
