import { bearerToken, type ServiceRequest } from '../http/request';
import type { IdentityContext } from './context';
import type { Session } from './sessions';

/** The session token a native client sends: "Authorization: Bearer …" or "X-Session-Token". */
export function requestSessionToken(req: ServiceRequest): string | undefined {
  const header = req.headers['x-session-token'];
  return bearerToken(req) ?? (typeof header === 'string' && header !== '' ? header : undefined);
}

export const activeSessionOf = (ctx: IdentityContext, req: ServiceRequest): Session | undefined =>
  ctx.sessions.findActive(requestSessionToken(req));
