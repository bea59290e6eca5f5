import { jsonReply } from '../http/reply';
import type { IdentityContext } from './context';
import { sessionAlreadyAvailable } from './errors';
import { flowFailure, requestUrlOf, textField, type FlowType } from './flowRoutes';
import type { Flow } from './flows';
import { Messages } from './messages';
import { verifyPassword } from './passwordHash';
import { flowReply, sessionJson } from './render';
import { activeSessionOf } from './requestSession';
import type { Session } from './sessions';

function newLoginFlow(ctx: IdentityContext, requestUrl: string, refreshes: Session | undefined): Flow {
  return ctx.flows.create('login', requestUrl, refreshes ? { refreshes, messages: [Messages.confirmItIsYou()] } : {});
}

/** Password sign-in; with refresh=true under a live session, re-authentication of that session. */
export const loginFlow: FlowType = {
  kind: 'login',
  method: 'password',

  init(ctx, req) {
    const session = activeSessionOf(ctx, req);
    const refresh = req.query.get('refresh') === 'true';
    if (session && !refresh) return sessionAlreadyAvailable();
    return flowReply(ctx, newLoginFlow(ctx, requestUrlOf(ctx, req), session));
  },

  renew: (ctx, old) => newLoginFlow(ctx, old.requestUrl, old.refreshes),

  async submit(ctx, _req, flow, body) {
    const identifier = textField(body, 'identifier');
    const password = textField(body, 'password');
    if (identifier !== undefined) flow.values.identifier = identifier;
    if (identifier === undefined || password === undefined) {
      if (identifier === undefined) flow.fieldMessages.identifier = [Messages.required('identifier')];
      if (password === undefined) flow.fieldMessages.password = [Messages.required('password')];
      return flowReply(ctx, flow, 400);
    }
    const identity = ctx.identities.findByEmail(identifier);
    const refreshing = flow.refreshes && ctx.sessions.isActive(flow.refreshes) ? flow.refreshes : undefined;
    const wrongAccount = refreshing !== undefined && refreshing.identityId !== identity?.id;
    if (!identity || wrongAccount || !(await verifyPassword(password, identity.passwordHash))) {
      return flowFailure(ctx, flow, Messages.invalidCredentials());
    }

    if (refreshing) ctx.sessions.reauthenticate(refreshing, 'password');
    const session = refreshing ?? ctx.sessions.create(identity.id, 'password');
    flow.state = 'passed_challenge';
    return jsonReply(200, {
      session: sessionJson(ctx, session),
      session_token: session.token,
      continue_with: [{ action: 'set_ory_session_token', ory_session_token: session.token }],
    });
  },
};
