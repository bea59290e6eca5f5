import { isoTime } from '../clock';
import { emptyReply, jsonReply, type Reply } from '../http/reply';
import { parseJsonBody, type ServiceRequest } from '../http/request';
import { Router, type Handler } from '../http/router';
import { asDispatchPayload, DISPATCH_STREAM_TYPES, type DispatchStreamType } from './dispatch';
import type { GatewayConnection } from './connection';
import type { RealtimeHub } from './hub';
import { Disconnects } from './protocol';

const PREFIX = '/__test/realtime/';

const badRequest = (error: string): Reply => jsonReply(400, { error });

type Body = Record<string, unknown>;

function bodyOf(req: ServiceRequest): Body | undefined {
  const body = parseJsonBody(req);
  return typeof body === 'object' && body !== null && !Array.isArray(body) ? (body as Body) : undefined;
}

const isText = (value: unknown): value is string => typeof value === 'string' && value !== '';
const isStreamType = (value: unknown): value is DispatchStreamType => typeof value === 'string' && Object.hasOwn(DISPATCH_STREAM_TYPES, value);
const isDecimalId = (value: unknown): value is string => typeof value === 'string' && /^\d+$/.test(value);

const connectionJson = (connection: GatewayConnection) => ({
  client: connection.client,
  user_id: connection.userId,
  connected_at: isoTime(connection.connectedAt),
  expires_at: isoTime(connection.expiresAt),
  pongs: connection.pongs,
  subscriptions: [...connection.subscriptions].map(([channel, subscription]) => ({
    channel,
    server_side: subscription.serverSide,
    expires_at: subscription.expiresAt === undefined ? null : isoTime(subscription.expiresAt),
  })),
});

/** Test endpoints of the gateway: publish, dispatch, lose a version, hold a channel back, drop or refuse users, look inside. */
function realtimeTestRoutes(hub: RealtimeHub): Handler {
  const router = new Router()
    .add('POST', `${PREFIX}publish`, (req) => {
      const body = bodyOf(req);
      if (!isText(body?.channel) || !('data' in body)) return badRequest('channel (text) and data are required');
      hub.publish(body.channel, body.data);
      return emptyReply();
    })
    .add('POST', `${PREFIX}dispatch`, (req) => {
      const body = bodyOf(req);
      if (!isStreamType(body?.stream_type)) return badRequest('stream_type must be "channel", "personal" or "server"');
      if (!isDecimalId(body.stream_id)) return badRequest('stream_id must be a decimal id text');
      if (!isText(body.channel)) return badRequest('channel is required');
      const payload = asDispatchPayload(body.payload);
      if (!payload) return badRequest('payload must hold exactly one known case, e.g. {"personal_state_sync_required":{}}');
      return jsonReply(200, hub.publishDispatch(body.stream_type, body.stream_id, body.channel, payload));
    })
    .add('POST', `${PREFIX}skip-version`, (req) => {
      const body = bodyOf(req);
      if (!isStreamType(body?.stream_type) || !isDecimalId(body.stream_id)) return badRequest('stream_type and stream_id are required');
      hub.skipNextVersion(body.stream_type, body.stream_id);
      return emptyReply();
    })
    .add('POST', `${PREFIX}delay`, (req) => {
      const body = bodyOf(req);
      const delay = body?.delay_ms;
      if (!isText(body?.channel) || !Number.isInteger(delay) || (delay as number) < 0) return badRequest('channel and a non-negative integer delay_ms are required');
      hub.setDelay(body.channel, delay as number);
      return emptyReply();
    })
    .add('POST', `${PREFIX}drop`, (req) => {
      const body = bodyOf(req);
      if (!isDecimalId(body?.user_id)) return badRequest('user_id is required');
      if (body.abort === true) return jsonReply(200, { dropped: hub.drop(body.user_id, 'abort') });
      const code = body.code ?? Disconnects.forceReconnect.code;
      if (!Number.isInteger(code) || (code as number) < 3000 || (code as number) > 4999) return badRequest('code must be an integer from 3000 to 4999');
      const reason = body.reason ?? (code === Disconnects.forceReconnect.code ? Disconnects.forceReconnect.reason : 'dropped');
      if (typeof reason !== 'string' || Buffer.byteLength(reason) > 123) return badRequest('reason must be a text of at most 123 bytes');
      return jsonReply(200, { dropped: hub.drop(body.user_id, { code: code as number, reason }) });
    })
    .add('POST', `${PREFIX}refuse`, (req) => {
      const body = bodyOf(req);
      if (!isDecimalId(body?.user_id) || typeof body.refuse !== 'boolean') return badRequest('user_id and refuse (true or false) are required');
      hub.setRefused(body.user_id, body.refuse);
      return emptyReply();
    })
    .add('GET', `${PREFIX}connections`, (req) => {
      const userId = req.query.get('user_id');
      const connections = hub.list().filter((connection) => userId === null || connection.userId === userId);
      return jsonReply(200, { connections: connections.map(connectionJson) });
    })
    .add('GET', `${PREFIX}publications`, (req) => {
      const channel = req.query.get('channel');
      if (!channel) return badRequest('channel is required');
      const stream = hub.streams.get(channel);
      return jsonReply(200, { epoch: stream.epoch, offset: stream.offset, publications: stream.history.map((kept) => kept.publication) });
    });
  return router.handler({
    notFound: () => jsonReply(404, { error: 'no such test endpoint' }),
    methodNotAllowed: () => jsonReply(405, { error: 'method not allowed' }),
  });
}

/** The service's test endpoints with the gateway's under /__test/realtime/. */
export function withRealtimeTestRoutes(hub: RealtimeHub, others: Handler): Handler {
  const realtime = realtimeTestRoutes(hub);
  return (req) => (req.path.startsWith(PREFIX) ? realtime(req) : others(req));
}
