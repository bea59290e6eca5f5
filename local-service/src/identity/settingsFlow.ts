import { errorReply, noActiveSession } from './errors';
import { fieldFailure, requestUrlOf, textField, type FlowType } from './flowRoutes';
import { Messages } from './messages';
import { hashPassword } from './passwordHash';
import { passwordProblem } from './passwordPolicy';
import { flowActionUrl, flowReply } from './render';
import { activeSessionOf } from './requestSession';

/** Password change of the signed-in account; needs a recent sign-in (the privileged window). */
export const settingsFlow: FlowType = {
  kind: 'settings',
  method: 'password',

  init(ctx, req) {
    const session = activeSessionOf(ctx, req);
    if (!session) return noActiveSession();
    return flowReply(ctx, ctx.flows.create('settings', requestUrlOf(ctx, req), { state: 'show_form', identityId: session.identityId }));
  },

  renew: (ctx, old) => ctx.flows.create('settings', old.requestUrl, { state: 'show_form', identityId: old.identityId }),

  guard(ctx, req, flow) {
    const session = activeSessionOf(ctx, req);
    if (!session) return noActiveSession();
    if (session.identityId === flow.identityId) return undefined;
    return errorReply(403, {
      id: 'security_identity_mismatch',
      reason: 'The request was initiated by someone else and has been blocked for security reasons. Please go back and try again.',
    });
  },

  async submit(ctx, req, flow, body) {
    // The guard has let only a live session of the flow's own account through.
    const session = activeSessionOf(ctx, req)!;
    const identity = ctx.identities.get(session.identityId);
    if (!identity) return noActiveSession();
    if (ctx.clock.now() - session.authenticatedAt > ctx.lifespans.privilegedSessionMs) {
      const returnTo = encodeURIComponent(flowActionUrl(ctx, flow));
      return errorReply(
        403,
        { id: 'session_refresh_required', reason: 'The login session is too old and thus not allowed to update these fields. Please re-authenticate.' },
        { redirect_browser_to: `${ctx.authUrl()}/self-service/login/browser?refresh=true&return_to=${returnTo}` },
      );
    }
    const password = textField(body, 'password');
    if (password === undefined) return fieldFailure(ctx, flow, 'password', Messages.required('password'));
    const problem = passwordProblem(password, identity.traits.email);
    if (problem) return fieldFailure(ctx, flow, 'password', problem);
    ctx.identities.setPasswordHash(identity, await hashPassword(password));
    ctx.sessions.revokeOthers(identity.id, session);
    flow.state = 'success';
    flow.messages = [Messages.settingsSaved()];
    return flowReply(ctx, flow);
  },
};
