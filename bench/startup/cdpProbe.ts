import WebSocket from 'ws';

// Just enough of the DevTools protocol to ask a page whether it is ready.

interface Target {
  type: string;
  url: string;
  webSocketDebuggerUrl?: string;
}

const sleep = (ms: number) => new Promise((done) => setTimeout(done, ms));
const POLL_MS = 10;

async function pageTarget(port: number, isPage: (url: string) => boolean, deadline: number): Promise<string> {
  for (;;) {
    try {
      const targets = (await (await fetch(`http://127.0.0.1:${port}/json/list`)).json()) as Target[];
      const page = targets.find((target) => target.type === 'page' && isPage(target.url) && target.webSocketDebuggerUrl);
      if (page) return page.webSocketDebuggerUrl!;
    } catch {
      // The engine is not listening yet.
    }
    if (Date.now() > deadline) throw new Error('no page to debug appeared');
    await sleep(POLL_MS);
  }
}

function evaluator(socket: WebSocket) {
  let lastId = 0;
  const pending = new Map<number, (value: unknown) => void>();
  socket.on('message', (data) => {
    const message = JSON.parse(data.toString()) as { id?: number; result?: { result?: { value?: unknown } } };
    if (message.id !== undefined) pending.get(message.id)?.(message.result?.result?.value);
  });
  return (expression: string) =>
    new Promise<unknown>((done) => {
      const id = ++lastId;
      pending.set(id, done);
      socket.send(JSON.stringify({ id, method: 'Runtime.evaluate', params: { expression, returnByValue: true } }));
    });
}

/** Resolves once the page whose URL `isPage` accepts evaluates `readyExpression` to true. */
export async function waitUntilPageReady(
  port: number,
  isPage: (url: string) => boolean,
  readyExpression: string,
  timeoutMs: number,
): Promise<void> {
  const deadline = Date.now() + timeoutMs;
  const socket = new WebSocket(await pageTarget(port, isPage, deadline));
  await new Promise((done, fail) => socket.once('open', done).once('error', fail));
  try {
    const evaluate = evaluator(socket);
    while ((await evaluate(readyExpression)) !== true) {
      if (Date.now() > deadline) throw new Error('the page did not become ready');
      await sleep(POLL_MS);
    }
  } finally {
    socket.close();
  }
}
