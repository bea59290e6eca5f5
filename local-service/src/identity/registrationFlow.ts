import { jsonReply } from '../http/reply';
import { sessionAlreadyAvailable } from './errors';
import { fieldFailure, flowFailure, requestUrlOf, textField, type FlowType } from './flowRoutes';
import { DuplicateIdentifierError } from './identities';
import { Messages } from './messages';
import { hashPassword } from './passwordHash';
import { passwordProblem } from './passwordPolicy';
import { flowActionUrl, flowReply, identityJson, sessionJson } from './render';
import { activeSessionOf } from './requestSession';
import { checkTraits } from './traitsValidation';
import { verificationFlow } from './verificationFlow';

/**
 * Sign-up with a password. Success signs the new account in (a session token in the reply) and
 * starts its e-mail verification: the code goes out at once.
 */
export const registrationFlow: FlowType = {
  kind: 'registration',
  method: 'password',

  init(ctx, req) {
    if (activeSessionOf(ctx, req)) return sessionAlreadyAvailable();
    return flowReply(ctx, ctx.flows.create('registration', requestUrlOf(ctx, req)));
  },

  renew: (ctx, old) => ctx.flows.create('registration', old.requestUrl),

  async submit(ctx, _req, flow, body) {
    const { values, problems, traits } = checkTraits(body.traits, ctx.clock.now());
    flow.values = values;
    flow.fieldMessages = problems;
    const password = textField(body, 'password');
    if (password === undefined) flow.fieldMessages.password = [Messages.required('password')];
    if (!traits || password === undefined) return flowReply(ctx, flow, 400);
    const problem = passwordProblem(password, traits.email);
    if (problem) return fieldFailure(ctx, flow, 'password', problem);
    if (ctx.identities.findByEmail(traits.email)) return flowFailure(ctx, flow, Messages.duplicateCredentials());

    const passwordHash = await hashPassword(password);
    let identity;
    try {
      identity = ctx.identities.create(traits, passwordHash);
    } catch (error) {
      // Another sign-up with this address finished while the password was being hashed.
      if (error instanceof DuplicateIdentifierError) return flowFailure(ctx, flow, Messages.duplicateCredentials());
      throw error;
    }
    const session = ctx.sessions.create(identity.id, 'password');
    const verification = verificationFlow.sendTo(ctx, identity.verifiableAddress.value);
    flow.state = 'passed_challenge';
    return jsonReply(200, {
      identity: identityJson(ctx, identity),
      session: sessionJson(ctx, session),
      session_token: session.token,
      continue_with: [
        { action: 'set_ory_session_token', ory_session_token: session.token },
        {
          action: 'show_verification_ui',
          flow: { id: verification.id, verifiable_address: identity.verifiableAddress.value, url: flowActionUrl(ctx, verification) },
        },
      ],
    });
  },
};
