import type { Reply } from '../http/reply';
import { bearerToken, type ServiceRequest } from '../http/request';
import type { IdentityStore } from '../identity/identities';
import type { SessionStore } from '../identity/sessions';
import { apiError, GrpcCode } from './apiErrors';
import type { Params, RouteHandler } from './pathRoutes';
import { readingRequest } from './requestValues';
import type { User, UserDirectory } from './users';

export interface SessionContext {
  identities: IdentityStore;
  sessions: SessionStore;
  users: UserDirectory;
}

/** The signed-in user of a request's bearer token, or the 401 the API answers. */
export function signedInUser(ctx: SessionContext, req: ServiceRequest): User | Reply {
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

const isReply = (value: User | Reply): value is Reply => 'status' in value;

/** A route handler for signed-in users only; values it cannot read are answered as INVALID_ARGUMENT. */
export function withUser(
  ctx: SessionContext,
  handle: (user: User, req: ServiceRequest, params: Params) => Reply | Promise<Reply>,
): RouteHandler {
  return (req, params) => {
    const user = signedInUser(ctx, req);
    return isReply(user) ? user : readingRequest(() => handle(user, req, params));
  };
}
