import type { User } from '../api/users';
import { apiError, GrpcCode } from '../api/apiErrors';
import { jsonReply, type Reply } from '../http/reply';
import type { ServiceRequest } from '../http/request';
import type { Router } from '../http/router';
import { readRefusal, type Membership } from './channelAccess';
import { parseChannel } from './channels';
import type { RealtimeTokens } from './tokens';

// The HTTP status the API pairs with each refusal.
const REFUSAL_STATUS = { PERMISSION_DENIED: 403, FAILED_PRECONDITION: 400 } as const;

export interface RealtimeTokenContext {
  tokens: RealtimeTokens;
  /** The request's signed-in user, or the 401 the API answers. */
  signedInUser(req: ServiceRequest): User | Reply;
  membership: Membership;
}

/** GET /api/v1/rtc/connection-token and /api/v1/rtc/subscription-token?channel=…: `{token}` for the signed-in user. */
export function addRealtimeTokenRoutes(router: Router, ctx: RealtimeTokenContext): void {
  router.add('GET', '/api/v1/rtc/connection-token', (req) => {
    const user = ctx.signedInUser(req);
    return 'status' in user ? user : jsonReply(200, { token: ctx.tokens.connectionToken(user.id) });
  });
  router.add('GET', '/api/v1/rtc/subscription-token', (req) => {
    const user = ctx.signedInUser(req);
    if ('status' in user) return user;
    const name = req.query.get('channel') ?? '';
    const channel = parseChannel(name);
    if (!channel) return apiError(400, GrpcCode.INVALID_ARGUMENT, `unknown channel "${name}"`);
    const refusal = readRefusal(user.id, channel, ctx.membership);
    if (refusal) return apiError(REFUSAL_STATUS[refusal], GrpcCode[refusal], `channel "${name}" may not be read`);
    return jsonReply(200, { token: ctx.tokens.subscriptionToken(user.id, name) });
  });
}
