import { codeFlowType } from './codeFlow';
import { errorReply } from './errors';
import { flowFailure } from './flowRoutes';
import { Messages } from './messages';
import { flowReply } from './render';

/**
 * Account recovery by a six-digit code. The right code signs the account in (the session token
 * is handed over in `continue_with`) and opens a settings flow for the new password, named in
 * `continue_with` or, in the other reply form, in a 422 that sends the browser there.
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
    const sessionHandOver = { action: 'set_ory_session_token', ory_session_token: session.token };
    if (ctx.replyForms.recoveryCode === 'browser_location_change') {
      const settingsAddress = `${ctx.authUrl()}/self-service/settings?flow=${settings.id}`;
      return errorReply(
        422,
        {
          id: 'browser_location_change_required',
          reason: `In order to complete this flow please redirect the browser to: ${settingsAddress}`,
          message: 'browser location change required',
        },
        { redirect_browser_to: settingsAddress, continue_with: [sessionHandOver] },
      );
    }
    flow.continueWith = [sessionHandOver, { action: 'show_settings_ui', flow: { id: settings.id } }];
    return flowReply(ctx, flow);
  },
});
