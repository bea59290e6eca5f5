import { jsonReply, type Reply } from '../http/reply';
import { bearerToken, type ServiceRequest } from '../http/request';
import { Router, type Handler } from '../http/router';
import type { IdentityStore } from '../identity/identities';
import type { SessionStore } from '../identity/sessions';
import { openMembership } from '../realtime/channelAccess';
import type { RealtimeHub } from '../realtime/hub';
import { addRealtimeTokenRoutes } from '../realtime/tokenRoutes';
import { apiError, GrpcCode } from './apiErrors';
import { userJson, type User, type UserDirectory } from './users';

export interface ApiContext {
  identities: IdentityStore;
  sessions: SessionStore;
  users: UserDirectory;
  realtime: RealtimeHub;
}

/** The signed-in user of a request's bearer token, or the 401 the API answers. */
function signedInUser(ctx: ApiContext, req: ServiceRequest): User | Reply {
  const session = ctx.sessions.findByToken(bearerToken(req));
  const identity = session && ctx.sessions.isActive(session) ? ctx.identities.get(session.identityId) : undefined;
  if (identity) return ctx.users.forIdentity(identity);
  if (session?.ended === 'revoked') {
    return apiError(401, GrpcCode.UNAUTHENTICATED, 'session revoked', {
      error: { id: 'session_revoked', reason: 'The session was ended on another device.' },
    });
  }
  return apiError(401, GrpcCode.UNAUTHENTICATED, 'session not found or expired');
}

/** The REST API as the client calls it through `api_fetch`. */
export function apiServer(ctx: ApiContext): Handler {
  const router = new Router();
  router.add('GET', '/api/users/@me', (req) => {
    const user = signedInUser(ctx, req);
    return 'status' in user ? user : jsonReply(200, userJson(user));
  });
  addRealtimeTokenRoutes(router, { tokens: ctx.realtime.tokens, signedInUser: (req) => signedInUser(ctx, req), membership: openMembership });
  return router.handler({
    notFound: () => apiError(404, GrpcCode.NOT_FOUND, 'Not Found'),
    methodNotAllowed: () => apiError(405, GrpcCode.UNIMPLEMENTED, 'Method Not Allowed'),
  });
}
