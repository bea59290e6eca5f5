import type { Reply } from '../http/reply';
import type { IdentityContext } from './context';
import { fieldFailure, flowExpiredReply, requestUrlOf, textField, type FlowType } from './flowRoutes';
import type { Flow } from './flows';
import type { Identity } from './identities';
import { Messages, type UiText } from './messages';
import { flowReply } from './render';
import { isEmail } from './traitsValidation';

// Code submissions a flow accepts; the next one is refused, right or wrong.
const MAX_CODE_SUBMISSIONS = 5;

interface CodeFlowSpec {
  kind: 'verification' | 'recovery';
  codeSent: () => UiText;
  codeInvalid: () => UiText;
  /** The answer once the flow has taken all the code submissions it accepts. */
  tooOften(ctx: IdentityContext, flow: Flow, renewed: () => Flow): Reply;
  /** The answer to the right code. */
  accept(ctx: IdentityContext, flow: Flow, identity: Identity): Reply;
}

export interface CodeFlowType extends FlowType {
  /** A new flow that has sent its code to the address already (the way registration starts verification). */
  sendTo(ctx: IdentityContext, email: string): Flow;
}

/**
 * The two-step "code" method: an e-mail address makes the flow send a one-time code to it,
 * then the code is submitted to the same flow.
 */
export function codeFlowType(spec: CodeFlowSpec): CodeFlowType {
  const renew = (ctx: IdentityContext, old: Flow): Flow => ctx.flows.create(spec.kind, old.requestUrl);

  function deliver(ctx: IdentityContext, flow: Flow, email: string): Flow {
    flow.values.email = email;
    flow.state = 'sent_email';
    flow.messages = [spec.codeSent()];
    // Unknown addresses get the same answer, so the flow does not reveal who has an account.
    if (ctx.identities.findByEmail(email)) ctx.outbox.send(spec.kind, email, flow.id);
    return flow;
  }

  function sendCode(ctx: IdentityContext, flow: Flow, email: string | undefined): Reply {
    if (email === undefined) return fieldFailure(ctx, flow, 'email', Messages.required('email'));
    if (!isEmail(email)) {
      flow.values.email = email;
      return fieldFailure(ctx, flow, 'email', Messages.invalidFormat(email, 'email'));
    }
    return flowReply(ctx, deliver(ctx, flow, email));
  }

  function useCode(ctx: IdentityContext, flow: Flow, code: string): Reply {
    flow.submitCount += 1;
    if (flow.submitCount > MAX_CODE_SUBMISSIONS) return spec.tooOften(ctx, flow, () => renew(ctx, flow));
    const use = ctx.outbox.use(flow.id, code);
    if (use.result === 'expired') return flowExpiredReply(ctx, renew(ctx, flow), use.expiredAt);
    const identity = use.result === 'ok' ? ctx.identities.findByEmail(use.sent.email) : undefined;
    if (!identity) {
      flow.messages = [spec.codeInvalid()];
      return flowReply(ctx, flow);
    }
    return spec.accept(ctx, flow, identity);
  }

  return {
    kind: spec.kind,
    method: 'code',
    init: (ctx, req) => flowReply(ctx, ctx.flows.create(spec.kind, requestUrlOf(ctx, req))),
    renew,
    sendTo: (ctx, email) => deliver(ctx, ctx.flows.create(spec.kind, `${ctx.authUrl()}/self-service/${spec.kind}/api`), email),
    submit(ctx, _req, flow, body) {
      const code = textField(body, 'code');
      return code === undefined ? sendCode(ctx, flow, textField(body, 'email')) : useCode(ctx, flow, code);
    },
  };
}
