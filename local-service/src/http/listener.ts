import { createServer, type IncomingMessage, type ServerResponse } from 'node:http';
import { closeServer, listenOnLoopback } from './loopback';
import { textReply, type Reply } from './reply';
import type { ListenerName, ServiceRequest } from './request';
import type { Handler } from './router';

// Bodies above this are refused; nothing the clients send comes close.
const MAX_BODY_BYTES = 32 * 1024 * 1024;
const TEST_PREFIX = '/__test/';

/** The test plumbing every listener shares. */
export interface ListenerPlumbing {
  testRoutes: Handler;
  /** Records a request (test endpoints excluded). */
  record(req: ServiceRequest): void;
  /** An injected answer for the request: a reply, or "drop the connection". */
  fault(req: ServiceRequest): { close: true } | { close: false; reply: Reply } | undefined;
}

export interface Listener {
  url: string;
  close(): Promise<void>;
}

class BodyTooLarge extends Error {}

/** True when the request announces a body over the limit (a chunked one is counted as it comes). */
function announcesTooLarge(req: IncomingMessage): boolean {
  const length = req.headers['content-length'];
  return length !== undefined && Number(length) > MAX_BODY_BYTES;
}

function readBody(req: IncomingMessage): Promise<Buffer> {
  return new Promise((resolve, reject) => {
    const chunks: Buffer[] = [];
    let size = 0;
    const onData = (chunk: Buffer) => {
      size += chunk.length;
      if (size <= MAX_BODY_BYTES) return void chunks.push(chunk);
      req.off('data', onData);
      chunks.length = 0;
      reject(new BodyTooLarge());
    };
    req.on('data', onData);
    req.on('end', () => resolve(Buffer.concat(chunks)));
    req.on('error', reject);
  });
}

// 413 at once, then the connection goes: the rest of the body is never read.
function refuseTooLarge(req: IncomingMessage, res: ServerResponse): void {
  const body = 'request body too large\n';
  res.writeHead(413, { 'Content-Type': 'text/plain; charset=utf-8', 'Content-Length': Buffer.byteLength(body), Connection: 'close' });
  res.end(body, () => req.socket.destroy());
}

function toServiceRequest(listener: ListenerName, req: IncomingMessage, body: Buffer): ServiceRequest {
  // The target is split by hand: URL parsing would read a path starting "//" as a host.
  const target = req.url ?? '/';
  const queryAt = target.indexOf('?');
  const rawHeaders: Array<[string, string]> = [];
  for (let i = 0; i < req.rawHeaders.length; i += 2) rawHeaders.push([req.rawHeaders[i], req.rawHeaders[i + 1]]);
  return {
    listener,
    method: req.method ?? 'GET',
    target,
    path: queryAt < 0 ? target : target.slice(0, queryAt),
    query: new URLSearchParams(queryAt < 0 ? '' : target.slice(queryAt + 1)),
    headers: req.headers,
    rawHeaders,
    body,
  };
}

function writeReply(res: ServerResponse, reply: Reply): void {
  const names = new Set(reply.headers.map(([name]) => name.toLowerCase()));
  const headers = [...reply.headers];
  if (!names.has('content-length') && reply.status !== 204 && reply.status !== 304) {
    headers.push(['Content-Length', String(reply.body.length)]);
  }
  res.writeHead(reply.status, reply.reason, headers.flat());
  res.end(reply.body);
}

async function answer(req: ServiceRequest, handle: Handler, plumbing: ListenerPlumbing): Promise<Reply | 'close'> {
  if (req.path.startsWith(TEST_PREFIX)) return plumbing.testRoutes(req);
  plumbing.record(req);
  const fault = plumbing.fault(req);
  if (fault) return fault.close ? 'close' : fault.reply;
  return handle(req);
}

/** One HTTP listener on loopback: test endpoints, request log and faults around `handle`. */
export async function startListener(name: ListenerName, port: number, handle: Handler, plumbing: ListenerPlumbing): Promise<Listener> {
  const server = createServer(async (req, res) => {
    if (announcesTooLarge(req)) return refuseTooLarge(req, res);
    let reply: Reply | 'close';
    try {
      reply = await answer(toServiceRequest(name, req, await readBody(req)), handle, plumbing);
    } catch (error) {
      if (error instanceof BodyTooLarge) return refuseTooLarge(req, res);
      else {
        process.stderr.write(`[local-service] ${name} ${req.method} ${req.url} failed: ${(error as Error).stack ?? error}\n`);
        reply = textReply(500, 'internal error\n');
      }
    }
    if (reply === 'close') {
      req.socket.destroy();
      return;
    }
    try {
      writeReply(res, reply);
    } catch (error) {
      // An injected header the HTTP layer refuses (say, a control character in a value).
      process.stderr.write(`[local-service] ${name}: reply not sent: ${(error as Error).message}\n`);
      if (res.headersSent) req.socket.destroy();
      else writeReply(res, textReply(500, `reply not sent: ${(error as Error).message}\n`));
    }
  });
  // Longer than clients keep idle connections, so a client never reuses one the server is closing.
  server.keepAliveTimeout = 65_000;
  server.headersTimeout = 66_000;
  const bound = await listenOnLoopback(server, port);
  return { url: `http://127.0.0.1:${bound}`, close: () => closeServer(server) };
}
