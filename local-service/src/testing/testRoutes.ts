import { isoTime, type Clock } from '../clock';
import { emptyReply, jsonReply, type Reply } from '../http/reply';
import { parseJsonBody, type ServiceRequest } from '../http/request';
import { Router, type Handler } from '../http/router';
import type { CodeKind, CodeOutbox } from '../identity/codes';
import { parseReplyForms, type ReplyForms } from '../identity/replyForms';
import type { Fault, FaultTable } from './faults';
import type { RequestLog } from './requestLog';
import { addUpdateTestRoutes } from '../update/updateRoutes';
import type { UpdateFeed } from '../update/updateFeed';

/** What the test endpoints reach into. */
export interface TestControls {
  clock: Clock;
  requestLog: RequestLog;
  faults: FaultTable;
  outbox: CodeOutbox;
  updates: UpdateFeed;
  replyForms: ReplyForms;
  /** Back to the seeded state: stores, codes, request log, faults and clock. */
  reset(): void;
}

const badRequest = (error: string): Reply => jsonReply(400, { error });

type FaultSpec = Omit<Fault, 'id' | 'hits'>;

function headerPairs(value: unknown): Array<[string, string]> | undefined {
  if (value === undefined) return [];
  if (Array.isArray(value)) {
    const valid = value.every((pair) => Array.isArray(pair) && pair.length === 2 && pair.every((part) => typeof part === 'string'));
    return valid ? (value as Array<[string, string]>) : undefined;
  }
  if (typeof value === 'object' && value !== null && Object.values(value).every((part) => typeof part === 'string')) {
    return Object.entries(value as Record<string, string>);
  }
  return undefined;
}

/** Reads a fault from its JSON form; a text says what is wrong with it. */
function parseFault(body: unknown): FaultSpec | string {
  if (typeof body !== 'object' || body === null) return 'body must be a JSON object';
  const spec = body as Record<string, unknown>;
  if (typeof spec.path !== 'string' || !spec.path.startsWith('/')) return 'path must be a text starting with "/"';
  if (spec.method !== undefined && typeof spec.method !== 'string') return 'method must be a text';
  if (spec.listener !== undefined && spec.listener !== 'auth' && spec.listener !== 'api') return 'listener must be "auth" or "api"';
  const times = spec.times ?? 1;
  if (times !== 'all' && !(Number.isInteger(times) && (times as number) > 0)) return 'times must be a positive integer or "all"';
  const base = {
    listener: spec.listener as FaultSpec['listener'],
    method: spec.method?.toUpperCase(),
    path: spec.path,
    remaining: times === 'all' ? null : (times as number),
  };
  if (spec.action === 'close') return { ...base, action: 'close' };
  if (spec.action !== undefined && spec.action !== 'respond') return 'action must be "respond" or "close"';
  if (!Number.isInteger(spec.status) || (spec.status as number) < 100 || (spec.status as number) > 599) return 'status must be an HTTP status';
  const headers = headerPairs(spec.headers);
  if (!headers) return 'headers must be [name, value] pairs or an object of texts';
  if (spec.reason !== undefined && typeof spec.reason !== 'string') return 'reason must be a text';
  let replyBody: Buffer;
  if (typeof spec.body_base64 === 'string') replyBody = Buffer.from(spec.body_base64, 'base64');
  else if (spec.body === undefined || typeof spec.body === 'string') replyBody = Buffer.from(spec.body ?? '', 'utf8');
  else return 'body must be a text (or use body_base64)';
  return {
    ...base,
    action: 'respond',
    reply: { status: spec.status as number, headers, body: replyBody, ...(spec.reason !== undefined && { reason: spec.reason as string }) },
  };
}

const faultJson = (fault: Fault) => ({
  id: fault.id,
  listener: fault.listener ?? null,
  method: fault.method ?? null,
  path: fault.path,
  action: fault.action,
  status: fault.reply?.status ?? null,
  remaining: fault.remaining ?? 'all',
  hits: fault.hits,
});

const replyFormsJson = (forms: ReplyForms) => ({ expired_flow: forms.expiredFlow, recovery_code: forms.recoveryCode });

function codeReply(controls: TestControls, req: ServiceRequest): Reply {
  const email = req.query.get('email');
  if (!email) return badRequest('email is required');
  const kind = req.query.get('kind') ?? undefined;
  if (kind !== undefined && kind !== 'verification' && kind !== 'recovery') return badRequest('kind must be "verification" or "recovery"');
  const sent = controls.outbox.latest(email, kind as CodeKind | undefined);
  if (!sent) return jsonReply(404, { error: 'no code was sent to this address' });
  return jsonReply(200, {
    email: sent.email,
    kind: sent.kind,
    code: sent.code,
    flow_id: sent.flowId,
    sent_at: isoTime(sent.sentAt),
    expires_at: isoTime(sent.expiresAt),
  });
}

/** Endpoints under /__test/ for tests only: request log, faults, codes, clock, reply forms, reset. */
export function testRoutes(controls: TestControls): Handler {
  const router = new Router()
    .add('GET', '/__test/requests', (req) =>
      jsonReply(200, {
        requests: controls.requestLog.list({
          listener: req.query.get('listener') ?? undefined,
          method: req.query.get('method') ?? undefined,
          path: req.query.get('path') ?? undefined,
        }),
      }),
    )
    .add('DELETE', '/__test/requests', () => {
      controls.requestLog.clear();
      return emptyReply();
    })
    .add('GET', '/__test/faults', () => jsonReply(200, { faults: controls.faults.list().map(faultJson) }))
    .add('POST', '/__test/faults', (req) => {
      const spec = parseFault(parseJsonBody(req));
      return typeof spec === 'string' ? badRequest(spec) : jsonReply(201, faultJson(controls.faults.add(spec)));
    })
    .add('DELETE', '/__test/faults', (req) => {
      const id = req.query.get('id');
      if (id === null) {
        controls.faults.clear();
        return emptyReply();
      }
      return controls.faults.remove(id) ? emptyReply() : jsonReply(404, { error: 'no such fault' });
    })
    .add('GET', '/__test/codes', (req) => codeReply(controls, req))
    .add('GET', '/__test/identity/reply-forms', () => jsonReply(200, replyFormsJson(controls.replyForms)))
    .add('PUT', '/__test/identity/reply-forms', (req) => {
      const forms = parseReplyForms(parseJsonBody(req));
      if (typeof forms === 'string') return badRequest(forms);
      Object.assign(controls.replyForms, forms);
      return jsonReply(200, replyFormsJson(controls.replyForms));
    })
    .add('GET', '/__test/clock', () => jsonReply(200, { now: isoTime(controls.clock.now()) }))
    .add('POST', '/__test/clock', (req) => {
      const body = parseJsonBody(req) as { advance_ms?: unknown } | undefined;
      const advance = body?.advance_ms;
      if (!Number.isInteger(advance) || (advance as number) < 0) return badRequest('advance_ms must be a non-negative integer');
      controls.clock.advance(advance as number);
      return jsonReply(200, { now: isoTime(controls.clock.now()) });
    })
    .add('POST', '/__test/reset', () => {
      controls.reset();
      return emptyReply();
    });
  addUpdateTestRoutes(router, controls.updates);
  return router.handler({
    notFound: () => jsonReply(404, { error: 'no such test endpoint' }),
    methodNotAllowed: () => jsonReply(405, { error: 'method not allowed' }),
  });
}
