import { createServer, type IncomingMessage } from 'node:http';
import type { AddressInfo } from 'node:net';
import { WebSocketServer } from 'ws';
import type { Listener } from '../http/listener';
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
  const sockets = new WebSocketServer({ noServer: true, maxPayload: MAX_FRAME_BYTES });
  const server = createServer((req, res) => {
    const url = requestUrl(req);
    if (req.method === 'GET' && url.pathname === '/rtc/validate') {
      const admission = media.admission(signalParams(url));
      if ('grant' in admission) res.writeHead(200, CORS).end('success');
      else res.writeHead(admission.refusal === 'not granted' ? 403 : 401, CORS).end(admission.detail);
      return;
    }
    res.writeHead(404, CORS).end('not found');
  });
  server.on('upgrade', (req, socket, head) => {
    const url = requestUrl(req);
    if (url.pathname !== '/rtc') {
      socket.end('HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Length: 0\r\n\r\n');
      return;
    }
    const params = signalParams(url);
    const admission = media.admission(params);
    if (!('grant' in admission)) {
      log(`media: signalling refused (${admission.refusal}): ${admission.detail}`);
      const status = admission.refusal === 'not granted' ? '403 Forbidden' : '401 Unauthorized';
      socket.end(`HTTP/1.1 ${status}\r\nConnection: close\r\nContent-Length: 0\r\n\r\n`);
      return;
    }
    sockets.handleUpgrade(req, socket, head, (ws) => media.accept(ws, admission.grant, params.resumeSid));
  });

  async function close(): Promise<void> {
    media.close();
    for (const ws of sockets.clients) ws.terminate();
    sockets.close();
    await new Promise<void>((done) => {
      server.close(() => done());
      server.closeAllConnections();
    });
  }

  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      const { port: bound } = server.address() as AddressInfo;
      resolve({ url: `ws://127.0.0.1:${bound}`, close });
    });
  });
}
