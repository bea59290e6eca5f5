import { textReply } from '../http/reply';
import { Router, type Handler } from '../http/router';
import type { IdentityContext } from './context';
import { getFlowHandler, submitHandler } from './flowRoutes';
import { loginFlow } from './loginFlow';
import { recoveryFlow } from './recoveryFlow';
import { registrationFlow } from './registrationFlow';
import { logout, whoami } from './sessionRoutes';
import { settingsFlow } from './settingsFlow';
import { verificationFlow } from './verificationFlow';

const FLOW_TYPES = [loginFlow, registrationFlow, verificationFlow, recoveryFlow, settingsFlow];

/** The identity server's public API as native clients use it: "api" self-service flows, whoami, logout. */
export function identityServer(ctx: IdentityContext): Handler {
  const router = new Router();
  for (const type of FLOW_TYPES) {
    router.add('GET', `/self-service/${type.kind}/api`, (req) => type.init(ctx, req));
    router.add('GET', `/self-service/${type.kind}/flows`, getFlowHandler(ctx, type));
    router.add('POST', `/self-service/${type.kind}`, submitHandler(ctx, type));
  }
  router.add('GET', '/sessions/whoami', (req) => whoami(ctx, req));
  router.add('DELETE', '/self-service/logout/api', (req) => logout(ctx, req));

  return router.handler({
    notFound: () => textReply(404, '404 page not found\n'),
    methodNotAllowed: () => textReply(405, 'Method Not Allowed\n'),
  });
}
