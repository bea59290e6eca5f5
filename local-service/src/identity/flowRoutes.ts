import { isoTime } from '../clock';
import type { Reply } from '../http/reply';
import { isJsonContentType, parseJsonBody, type ServiceRequest } from '../http/request';
import type { Handler } from '../http/router';
import type { IdentityContext } from './context';
import { errorReply, flowNotFound, flowParamMissing, malformedJson, unsupportedContentType } from './errors';
import type { Flow } from './flows';
import { Messages, type FlowKind, type OneShotFlowKind, type UiText } from './messages';
import { flowReply } from './render';

export type JsonObject = Record<string, unknown>;

/** One kind of self-service flow: how it starts, how it is replaced, what a submission does. */
export interface FlowType {
  kind: FlowKind;
  /** The `method` a submission must name. */
  method: 'password' | 'code';
  /** GET /self-service/<kind>/api */
  init(ctx: IdentityContext, req: ServiceRequest): Reply | Promise<Reply>;
  /** A fresh flow in place of one that can no longer be used, bound like it. */
  renew(ctx: IdentityContext, old: Flow): Flow;
  /** Who may read or submit the flow: an answer here refuses the request. */
  guard?(ctx: IdentityContext, req: ServiceRequest, flow: Flow): Reply | undefined;
  /** A submission to a live flow, with the flow's messages cleared. */
  submit(ctx: IdentityContext, req: ServiceRequest, flow: Flow, body: JsonObject): Reply | Promise<Reply>;
}

/** A non-empty text member of a submitted body. */
export function textField(body: JsonObject, name: string): string | undefined {
  const value = body[name];
  return typeof value === 'string' && value !== '' ? value : undefined;
}

export const requestUrlOf = (ctx: IdentityContext, req: ServiceRequest): string => `${ctx.authUrl()}${req.target}`;

/**
 * 410 for a flow (or code) past its end, or for settings, recovery and verification flows
 * in the see-other form a 303 to the fresh flow; the fresh flow carries the explanation.
 */
export function flowExpiredReply(ctx: IdentityContext, fresh: Flow, expiredAt: number): Reply {
  const now = ctx.clock.now();
  const agoMs = now - expiredAt;
  fresh.messages = [Messages.flowExpired(fresh.kind, expiredAt, now)];
  if (ctx.replyForms.expiredFlow === 'see_other' && fresh.kind !== 'login' && fresh.kind !== 'registration') {
    return seeOtherReply(`${ctx.authUrl()}/self-service/${fresh.kind}/flows?id=${fresh.id}`);
  }
  return errorReply(
    410,
    {
      id: 'self_service_flow_expired',
      reason: `The self-service flow expired ${(agoMs / 60_000).toFixed(2)} minutes ago, initialize a new one.`,
      message: 'self-service flow expired',
    },
    { expired_at: isoTime(expiredAt), since: agoMs * 1_000_000, use_flow_id: fresh.id },
  );
}

/** 303 See Other to `location`. */
function seeOtherReply(location: string): Reply {
  return { status: 303, headers: [['Location', location]], body: Buffer.alloc(0) };
}

/** 410 for a flow that must be started over; the fresh flow carries the explanation. */
export function flowReplacedReply(fresh: Flow, message: UiText): Reply {
  fresh.messages = [message];
  return errorReply(
    410,
    { id: 'self_service_flow_replaced', reason: 'An error occured, please use the new flow.', message: 'self-service flow replaced' },
    { use_flow_id: fresh.id },
  );
}

/** A 400 reply showing the flow with the given form message. */
export function flowFailure(ctx: IdentityContext, flow: Flow, message: UiText): Reply {
  flow.messages = [message];
  return flowReply(ctx, flow, 400);
}

/** A 400 reply showing the flow with the given message on one field. */
export function fieldFailure(ctx: IdentityContext, flow: Flow, field: string, message: UiText): Reply {
  flow.fieldMessages[field] = [message];
  return flowReply(ctx, flow, 400);
}

/** The live flow a request names in its query parameter, or the answer refusing it. */
function liveFlow(ctx: IdentityContext, type: FlowType, req: ServiceRequest, param: string): Flow | Reply {
  const id = req.query.get(param);
  if (!id) return flowParamMissing();
  const flow = ctx.flows.get(id);
  if (!flow || flow.kind !== type.kind) return flowNotFound();
  if (ctx.flows.isExpired(flow)) return flowExpiredReply(ctx, type.renew(ctx, flow), flow.expiresAt);
  return type.guard?.(ctx, req, flow) ?? flow;
}

const isReply = (value: Flow | Reply): value is Reply => 'status' in value;

/** GET /self-service/<kind>/flows?id=<id> */
export function getFlowHandler(ctx: IdentityContext, type: FlowType): Handler {
  return (req) => {
    const flow = liveFlow(ctx, type, req, 'id');
    return isReply(flow) ? flow : flowReply(ctx, flow);
  };
}

/** POST /self-service/<kind>?flow=<id>: the checks every flow kind shares, then its own step. */
export function submitHandler(ctx: IdentityContext, type: FlowType): Handler {
  return (req) => {
    const flow = liveFlow(ctx, type, req, 'flow');
    if (isReply(flow)) return flow;
    if (!isJsonContentType(req)) return unsupportedContentType();
    const body = parseJsonBody(req);
    if (typeof body !== 'object' || body === null || Array.isArray(body)) return malformedJson();
    flow.messages = [];
    flow.fieldMessages = {};
    if (flow.state === 'passed_challenge') {
      const message = Messages.alreadyCompleted(flow.kind as OneShotFlowKind);
      return type.method === 'code' ? flowReplacedReply(type.renew(ctx, flow), message) : flowFailure(ctx, flow, message);
    }
    if ((body as JsonObject).method !== type.method) return flowFailure(ctx, flow, Messages.noStrategy(type.kind));
    return type.submit(ctx, req, flow, body as JsonObject);
  };
}
