import { codeFlowType } from './codeFlow';
import { flowReplacedReply } from './flowRoutes';
import { Messages } from './messages';
import { flowReply } from './render';

/** E-mail verification by a six-digit code. */
export const verificationFlow = codeFlowType({
  kind: 'verification',
  codeSent: Messages.verificationCodeSent,
  codeInvalid: Messages.verificationCodeInvalid,
  tooOften: (_ctx, _flow, renewed) => flowReplacedReply(renewed(), Messages.submittedTooOften()),
  accept(ctx, flow, identity) {
    ctx.identities.markVerified(identity);
    flow.state = 'passed_challenge';
    flow.messages = [Messages.verificationSuccessful()];
    return flowReply(ctx, flow);
  },
});
