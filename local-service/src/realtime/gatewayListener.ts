import { setTimeout as sleep } from 'node:timers/promises';
import type { Listener } from '../http/listener';
import { startWebSocketListener } from '../http/webSocketListener';
import type { RealtimeHub } from './hub';

export const GATEWAY_PATH = '/connection/websocket';
// The largest command frame a client may send.
const MAX_FRAME_BYTES = 64 * 1024;
// How long clients get to answer the shutdown close before their sockets are cut.
const SHUTDOWN_GRACE_MS = 1000;

const pathOf = (target: string | undefined): string => (target ?? '/').split('?')[0];

/** The realtime gateway's own loopback listener: WebSocket upgrades on its one path. */
export function startGatewayListener(port: number, hub: RealtimeHub): Promise<Listener> {
  return startWebSocketListener(port, {
    maxPayload: MAX_FRAME_BYTES,
    path: GATEWAY_PATH,
    request(req, res) {
      // A plain request on the gateway path is a client without WebSocket support.
      const onPath = pathOf(req.url) === GATEWAY_PATH;
      res.writeHead(onPath ? 400 : 404, { 'Content-Type': 'text/plain; charset=utf-8' });
      res.end(onPath ? 'a WebSocket upgrade is expected\n' : 'not found\n');
    },
    upgrade: (req) => (pathOf(req.url) === GATEWAY_PATH ? { accept: (ws) => hub.accept(ws) } : { refuse: '404 Not Found' }),
    async closing(clients) {
      hub.shutdown();
      for (let waited = 0; clients.size > 0 && waited < SHUTDOWN_GRACE_MS; waited += 50) await sleep(50);
    },
  });
}
