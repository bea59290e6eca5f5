import { emptyReply, jsonReply, type Reply } from '../http/reply';
import { parseJsonBody, type ServiceRequest } from '../http/request';
import type { IdentityContext } from './context';
import { errorReply, noActiveSession } from './errors';
import { sessionJson } from './render';
import { activeSessionOf } from './requestSession';

/** GET /sessions/whoami: the live session of the token, or 401. */
export function whoami(ctx: IdentityContext, req: ServiceRequest): Reply {
  const session = activeSessionOf(ctx, req);
  return session ? jsonReply(200, sessionJson(ctx, session)) : noActiveSession();
}

/** DELETE /self-service/logout/api with `{"session_token": …}`: ends that session. */
export function logout(ctx: IdentityContext, req: ServiceRequest): Reply {
  const body = parseJsonBody(req);
  const token = typeof body === 'object' && body !== null ? (body as Record<string, unknown>).session_token : undefined;
  if (typeof token !== 'string' || token === '') return errorReply(400, { reason: 'Property session_token is missing.' });
  const session = ctx.sessions.findByToken(token);
  if (!session) {
    return errorReply(403, { reason: 'Unable to log out because the session token in the request body does not match any session.' });
  }
  ctx.sessions.end(session, 'logout');
  return emptyReply(204);
}
