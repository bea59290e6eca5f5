import type { IncomingMessage } from 'node:http';
import type { Listener } from '../http/listener';
import { startWebSocketListener } from '../http/webSocketListener';
import type { MediaServer, SignalParams } from './mediaServer';

// The signalling requests of an audio-only client are small.
const MAX_FRAME_BYTES = 256 * 1024;
// The page calls the validate endpoint cross-origin from app://localhost.
const CORS = { 'Access-Control-Allow-Origin': '*', 'Content-Type': 'text/plain; charset=utf-8' };

function requestUrl(req: IncomingMessage): URL {
  return new URL(req.url ?? '/', 'http://media.invalid');
}

function signalParams(url: URL): SignalParams {
  const reconnect = url.searchParams.get('reconnect') === '1';
  return { token: url.searchParams.get('access_token') ?? '', resumeSid: reconnect ? (url.searchParams.get('sid') ?? '') : undefined };
}

/**
 * The media server's loopback listener. Signalling is the classic path `/rtc`; the newer
 * single-connection path `/rtc/v1` is answered as unknown (404 on its validate endpoint), which
 * makes the SDK fall back to `/rtc`. A refused join is answered on the upgrade (401/403) and
 * explained by `/rtc/validate`, which the SDK asks after a failed connection.
 */
export function startMediaListener(port: number, media: MediaServer, log: (line: string) => void): Promise<Listener> {
  return startWebSocketListener(port, {
    maxPayload: MAX_FRAME_BYTES,
    path: '',
    request(req, res) {
      const url = requestUrl(req);
      if (req.method === 'GET' && url.pathname === '/rtc/validate') {
        const admission = media.admission(signalParams(url));
        if ('grant' in admission) res.writeHead(200, CORS).end('success');
        else res.writeHead(admission.refusal === 'not granted' ? 403 : 401, CORS).end(admission.detail);
        return;
      }
      res.writeHead(404, CORS).end('not found');
    },
    upgrade(req) {
      const url = requestUrl(req);
      if (url.pathname !== '/rtc') return { refuse: '404 Not Found' };
      const params = signalParams(url);
      const admission = media.admission(params);
      if ('grant' in admission) return { accept: (ws) => media.accept(ws, admission.grant, params.resumeSid) };
      log(`media: signalling refused (${admission.refusal}): ${admission.detail}`);
      return { refuse: admission.refusal === 'not granted' ? '403 Forbidden' : '401 Unauthorized' };
    },
    closing: () => media.close(),
  });
}
