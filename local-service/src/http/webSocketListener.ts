import { createServer, type IncomingMessage, type ServerResponse } from 'node:http';
import { WebSocketServer, type WebSocket } from 'ws';
import type { Listener } from './listener';
import { closeServer, listenOnLoopback } from './loopback';

/** Take the socket, or refuse the upgrade with a status line such as "404 Not Found". */
export type UpgradeAnswer = { accept(ws: WebSocket): void } | { refuse: string };

export interface WebSocketListenerSpec {
  /** The largest frame a client may send. */
  maxPayload: number;
  /** The path part of the listener's URL. */
  path: string;
  /** Plain HTTP requests. */
  request(req: IncomingMessage, res: ServerResponse): void;
  upgrade(req: IncomingMessage): UpgradeAnswer;
  /** Runs at close before the remaining sockets are cut (say, to tell clients and let them go). */
  closing(clients: Set<WebSocket>): Promise<void> | void;
}

/** A loopback listener whose work is WebSocket upgrades (the realtime gateway, the media server). */
export async function startWebSocketListener(port: number, spec: WebSocketListenerSpec): Promise<Listener> {
  const sockets = new WebSocketServer({ noServer: true, maxPayload: spec.maxPayload });
  const server = createServer(spec.request);
  server.on('upgrade', (req, socket, head) => {
    const answer = spec.upgrade(req);
    if ('refuse' in answer) socket.end(`HTTP/1.1 ${answer.refuse}\r\nConnection: close\r\nContent-Length: 0\r\n\r\n`);
    else sockets.handleUpgrade(req, socket, head, (ws) => answer.accept(ws));
  });

  async function close(): Promise<void> {
    await spec.closing(sockets.clients);
    for (const ws of sockets.clients) ws.terminate();
    sockets.close();
    await closeServer(server);
  }

  const bound = await listenOnLoopback(server, port);
  return { url: `ws://127.0.0.1:${bound}${spec.path}`, close };
}
