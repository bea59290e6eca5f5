import { createServer, type Server } from 'node:http';
import type { AddressInfo } from 'node:net';
import { WebSocket, WebSocketServer, type RawData } from 'ws';

// CDP methods that QtWebEngine 6.4 rejects but Playwright sends while it connects; the
// relay answers them itself with an empty result.
const ANSWERED_BY_RELAY = new Set(['Browser.setDownloadBehavior']);

export interface CdpRelay {
  /** ws:// endpoint to give to chromium.connectOverCDP. */
  endpoint: string;
  close(): Promise<void>;
}

interface CdpMessage {
  id?: number;
  method?: string;
  sessionId?: string;
}

/** Relays one browser endpoint (ws://…/devtools/browser/…) on a loopback port of its own. */
export async function startCdpRelay(browserEndpoint: string): Promise<CdpRelay> {
  const http: Server = createServer((_request, response) => response.writeHead(404).end());
  const relay = new WebSocketServer({ server: http });
  relay.on('connection', (client) => relayConnection(client, browserEndpoint));
  await new Promise<void>((resolve) => http.listen(0, '127.0.0.1', resolve));
  const { port } = http.address() as AddressInfo;
  return {
    endpoint: `ws://127.0.0.1:${port}/devtools/browser`,
    close: () =>
      new Promise<void>((resolve) => {
        for (const client of relay.clients) client.terminate();
        relay.close(() => http.close(() => resolve()));
      }),
  };
}

function relayConnection(client: WebSocket, browserEndpoint: string) {
  const upstream = new WebSocket(browserEndpoint, { perMessageDeflate: false });
  const early: string[] = [];
  upstream.on('open', () => early.splice(0).forEach((text) => upstream.send(text)));
  upstream.on('message', (data) => client.send(data.toString()));
  client.on('message', (data: RawData) => {
    const text = data.toString();
    const message = JSON.parse(text) as CdpMessage;
    if (message.method && ANSWERED_BY_RELAY.has(message.method)) {
      client.send(JSON.stringify({ id: message.id, sessionId: message.sessionId, result: {} }));
    } else if (upstream.readyState === WebSocket.OPEN) {
      upstream.send(text);
    } else {
      early.push(text);
    }
  });
  const closeBoth = () => {
    client.close();
    upstream.close();
  };
  client.on('close', closeBoth);
  upstream.on('close', closeBoth);
  client.on('error', closeBoth);
  upstream.on('error', closeBoth);
}
