import { createServer } from 'node:http';
import type { AddressInfo } from 'node:net';
import { setTimeout as sleep } from 'node:timers/promises';
import { WebSocketServer } from 'ws';
import type { Listener } from '../http/listener';
import type { RealtimeHub } from './hub';

export const GATEWAY_PATH = '/connection/websocket';
// The largest command frame a client may send.
const MAX_FRAME_BYTES = 64 * 1024;
// How long clients get to answer the shutdown close before their sockets are cut.
const SHUTDOWN_GRACE_MS = 1000;

const pathOf = (target: string | undefined): string => (target ?? '/').split('?')[0];

/** The realtime gateway's own loopback listener: WebSocket upgrades on its one path. */
export function startGatewayListener(port: number, hub: RealtimeHub): Promise<Listener> {
  const sockets = new WebSocketServer({ noServer: true, maxPayload: MAX_FRAME_BYTES });
  const server = createServer((req, res) => {
    // A plain request on the gateway path is a client without WebSocket support.
    res.writeHead(pathOf(req.url) === GATEWAY_PATH ? 400 : 404, { 'Content-Type': 'text/plain; charset=utf-8' });
    res.end(pathOf(req.url) === GATEWAY_PATH ? 'a WebSocket upgrade is expected\n' : 'not found\n');
  });
  server.on('upgrade', (req, socket, head) => {
    if (pathOf(req.url) !== GATEWAY_PATH) {
      socket.end('HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Length: 0\r\n\r\n');
      return;
    }
    sockets.handleUpgrade(req, socket, head, (ws) => hub.accept(ws));
  });

  async function close(): Promise<void> {
    hub.shutdown();
    for (let waited = 0; sockets.clients.size > 0 && waited < SHUTDOWN_GRACE_MS; waited += 50) await sleep(50);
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
      resolve({ url: `ws://127.0.0.1:${bound}${GATEWAY_PATH}`, close });
    });
  });
}
