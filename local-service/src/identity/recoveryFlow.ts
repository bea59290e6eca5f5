import { codeFlowType } from './codeFlow';
import { flowFailure } from './flowRoutes';
import { Messages } from './messages';
import { flowReply } from './render';

/**
 * Account recovery by a six-digit code. The right code signs the account in (the session token
 * is handed over in `continue_with`) and opens a settings flow for the new password.
 */
export const recoveryFlow = codeFlowType({
  kind: 'recovery',
  codeSent: Messages.recoveryCodeSent,
  codeInvalid: Messages.recoveryCodeInvalid,
  tooOften: (ctx, flow) => flowFailure(ctx, flow, Messages.submittedTooOften()),
  accept(ctx, flow, identity) {
    // The code proves the address is the owner's.
    ctx.identities.markVerified(identity);
    const session = ctx.sessions.create(identity.id, 'code_recovery');
    const settings = ctx.flows.create('settings', `${ctx.authUrl()}/self-service/settings/api`, {
      state: 'show_form',
      identityId: identity.id,
      messages: [Messages.recoverySuccessful(session.authenticatedAt + ctx.lifespans.privilegedSessionMs, ctx.clock.now())],
    });
    flow.state = 'passed_challenge';
    flow.continueWith = [
      { action: 'set_ory_session_token', ory_session_token: session.token },
      { action: 'show_settings_ui', flow: { id: settings.id } },
    ];
    return flowReply(ctx, flow);
  },
});
