import type { IncomingMessage } from 'node:http';
import type { Listener } from '../http/listener';
import { startWebSocketListener } from '../http/webSocketListener';
import type { MediaServer } from './mediaServer';
import { signalParams, type SignalParams } from './signalParams';

// The signalling requests of an audio-only client are small.
const MAX_FRAME_BYTES = 256 * 1024;
// The page calls the validate endpoint cross-origin from app://localhost.
const CORS = { 'Access-Control-Allow-Origin': '*', 'Content-Type': 'text/plain; charset=utf-8' };

function requestUrl(req: IncomingMessage): URL {
  return new URL(req.url ?? '/', 'http://media.invalid');
}

/** The request's signalling parameters, a 404 for another path, or a 400 for an unreadable join request. */
function readParams(req: IncomingMessage, url: URL): SignalParams | { status: 400 | 404; detail: string } {
  try {
    return signalParams(req, url) ?? { status: 404, detail: 'not found' };
  } catch (error) {
    return { status: 400, detail: `the join request cannot be read: ${error instanceof Error ? error.message : String(error)}` };
  }
}

const STATUS_LINE = { 400: '400 Bad Request', 401: '401 Unauthorized', 403: '403 Forbidden', 404: '404 Not Found' } as const;

/**
 * The media server's loopback listener. Signalling takes both paths the SDKs know: `/rtc` (a
 * publisher and a subscriber connection) and `/rtc/v1` (one connection for both, with the join
 * request in the URL), the token in the `Authorization` header or the `access_token` parameter.
 * A refused join is answered on the upgrade (401/403) and explained by the path's `/validate`,
 * which the SDK asks after a failed connection.
 */
export function startMediaListener(port: number, media: MediaServer, log: (line: string) => void): Promise<Listener> {
  return startWebSocketListener(port, {
    maxPayload: MAX_FRAME_BYTES,
    path: '',
    request(req, res) {
      const url = requestUrl(req);
      if (req.method !== 'GET' || !url.pathname.endsWith('/validate')) {
        res.writeHead(404, CORS).end('not found');
        return;
      }
      const params = readParams(req, url);
      if ('status' in params) {
        res.writeHead(params.status, CORS).end(params.detail);
        return;
      }
      const admission = media.admission(params);
      if ('grant' in admission) res.writeHead(200, CORS).end('success');
      else res.writeHead(admission.refusal === 'not granted' ? 403 : 401, CORS).end(admission.detail);
    },
    upgrade(req) {
      const url = requestUrl(req);
      if (url.pathname.endsWith('/validate')) return { refuse: STATUS_LINE[404] };
      const params = readParams(req, url);
      if ('status' in params) return { refuse: STATUS_LINE[params.status] };
      const admission = media.admission(params);
      if ('grant' in admission) return { accept: (ws) => media.accept(ws, admission.grant, params) };
      log(`media: signalling refused (${admission.refusal}): ${admission.detail}`);
      return { refuse: STATUS_LINE[admission.refusal === 'not granted' ? 403 : 401] };
    },
    closing: () => media.close(),
  });
}
