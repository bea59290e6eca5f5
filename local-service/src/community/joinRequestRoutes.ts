import { emptyReply, jsonReply, type Reply } from '../http/reply';
import type { JoinRequestRecord, ServerRecord } from './community';
import type { Params, PathRoutes } from '../api/pathRoutes';
import type { ServiceRequest } from '../http/request';
import { publicUserJson } from '../api/recordJson';
import { aborted, BadRequest, failedPrecondition, invalidArgument, isDecimalId, jsonObjectBody, notFound, permissionDenied } from '../api/requestValues';
import { withUser } from '../api/signedInUser';
import type { User } from '../api/users';
import { optionalFlag, optionalIds } from './bodyValues';
import type { CommunityContext } from './communityContext';
import { JOIN_REQUEST_SORTS, type JoinRequests, type JoinRequestSort } from './joinRequests';
import { hasPermission, PERMISSION } from './serverJson';

const LIST_PAGE_SIZE = 50;
const LIST_MAX_PAGE_SIZE = 100;

function sortOf(text: string | null): JoinRequestSort {
  if (text === null || text === '') return 'JOIN_REQUEST_SORT_CREATED_AT_DESC';
  if (!(JOIN_REQUEST_SORTS as readonly string[]).includes(text)) throw new BadRequest(`sort must be one of ${JOIN_REQUEST_SORTS.join(', ')}`);
  return text as JoinRequestSort;
}

function wholeNumber(text: string | null, name: string, fallback: number): number {
  if (text === null || text === '') return fallback;
  if (!/^\d{1,9}$/.test(text)) throw new BadRequest(`${name} must be a whole number`);
  return Number(text);
}

/** Filing and withdrawing requests to join a private server, and deciding them. */
export function addJoinRequestRoutes(routes: PathRoutes, ctx: CommunityContext, joinRequests: JoinRequests): void {
  const { community, users } = ctx;
  const usernameOf = (request: JoinRequestRecord) => users.get(request.userId)?.username ?? '';
  const requestJson = (request: JoinRequestRecord) => {
    const user = users.get(request.userId);
    return {
      id: request.id,
      server_id: request.serverId,
      user: user ? publicUserJson(user) : { id: request.userId, username: '' },
      created_at: new Date(request.createdAt).toISOString(),
    };
  };

  type ServerHandler = (server: ServerRecord, user: User, req: ServiceRequest, params: Params) => Reply;
  const withServer = (handle: ServerHandler) =>
    withUser(ctx, (user, req, params) => {
      if (!isDecimalId(params.serverId)) return invalidArgument('server id must be a decimal id');
      const server = community.servers.get(params.serverId);
      return server ? handle(server, user, req, params) : notFound('server not found');
    });
  /** For members who may decide the server's requests. */
  const deciding = (handle: ServerHandler) =>
    withServer((server, user, req, params) =>
      hasPermission(server.members.get(user.id), PERMISSION.ManageJoinRequests) ? handle(server, user, req, params) : permissionDenied('deciding join requests needs ManageJoinRequests'),
    );
  /** The pending request of the path, or the refusal to answer. */
  const pendingRequest = (server: ServerRecord, requestId: string): { request: JoinRequestRecord } | { refusal: Reply } => {
    const request = isDecimalId(requestId) ? community.joinRequests.get(requestId) : undefined;
    if (!request || request.serverId !== server.id) return { refusal: notFound('join request not found') };
    if (request.status !== 'PENDING') return { refusal: aborted('the join request was already handled') };
    return { request };
  };

  routes.add(
    'POST',
    '/api/v1/servers/{serverId}/join-requests',
    withServer((server, user) => {
      if (server.bannedIds.has(user.id)) return permissionDenied('you are banned from this server');
      if (server.members.has(user.id)) return failedPrecondition('already a member of this server');
      if (server.visibility !== 'PRIVATE') return failedPrecondition('this server is public: join it directly');
      return jsonReply(200, requestJson(joinRequests.file(server, user.id)));
    }),
  );

  routes.add(
    'DELETE',
    '/api/v1/servers/{serverId}/join-requests/me',
    withServer((server, user) => {
      const newest = joinRequests.newestOf(server.id, user.id);
      if (newest?.status !== 'PENDING') return notFound('no pending join request');
      joinRequests.withdraw(server, newest);
      return emptyReply();
    }),
  );

  routes.add(
    'GET',
    '/api/v1/servers/{serverId}/join-requests',
    deciding((server, _user, req) => {
      const sort = sortOf(req.query.get('sort'));
      const pageSize = Math.min(Math.max(wholeNumber(req.query.get('page_size'), 'page_size', LIST_PAGE_SIZE), 1), LIST_MAX_PAGE_SIZE);
      const offset = wholeNumber(req.query.get('page_token'), 'page_token', 0);
      const byName = (a: JoinRequestRecord, b: JoinRequestRecord) => usernameOf(a).localeCompare(usernameOf(b)) || a.createdAt - b.createdAt;
      const compare: Record<JoinRequestSort, (a: JoinRequestRecord, b: JoinRequestRecord) => number> = {
        JOIN_REQUEST_SORT_CREATED_AT_DESC: (a, b) => b.createdAt - a.createdAt,
        JOIN_REQUEST_SORT_CREATED_AT_ASC: (a, b) => a.createdAt - b.createdAt,
        JOIN_REQUEST_SORT_USERNAME_ASC: byName,
        JOIN_REQUEST_SORT_USERNAME_DESC: (a, b) => byName(b, a),
      };
      const pending = joinRequests.pendingOf(server.id).sort(compare[sort]);
      const page = pending.slice(offset, offset + pageSize);
      const next = offset + page.length < pending.length ? String(offset + page.length) : '';
      return jsonReply(200, { requests: page.map(requestJson), total_count: pending.length, next_page_token: next });
    }),
  );

  for (const [action, approve] of [['approve', true], ['reject', false]] as const) {
    routes.add(
      'POST',
      `/api/v1/servers/{serverId}/join-requests/{requestId}/${action}`,
      deciding((server, _user, _req, { requestId }) => {
        const found = pendingRequest(server, requestId);
        if ('refusal' in found) return found.refusal;
        joinRequests.decide(server, [found.request], approve);
        return jsonReply(200, {});
      }),
    );

    routes.add(
      'POST',
      `/api/v1/servers/{serverId}/join-requests/batch-${action}`,
      deciding((server, _user, req) => {
        const body = jsonObjectBody(req);
        const all = optionalFlag(body, 'all') === true;
        const ids = optionalIds(body, 'request_ids') ?? [];
        if (!all && ids.length === 0) return invalidArgument('send all = true or request_ids');
        const pending = joinRequests.pendingOf(server.id);
        const chosen = all ? pending : pending.filter((request) => ids.includes(request.id));
        joinRequests.decide(server, chosen, approve);
        return jsonReply(200, { processed: chosen.length, failed: all ? 0 : ids.length - chosen.length });
      }),
    );
  }
}
