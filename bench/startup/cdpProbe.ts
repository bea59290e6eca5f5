import WebSocket from 'ws';

// Just enough of the DevTools protocol to learn when a page first showed a frame of interest.
// Times are the page's own (its time origin plus a frame's time), in milliseconds since the
// epoch, so they compare with the wall clock of the process that started the program.

interface Target {
  type: string;
  url: string;
  webSocketDebuggerUrl?: string;
}

/** Stands for "the page's first paint" (an empty page has nothing else to wait for). */
export const FIRST_PAINT = 'first-paint';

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

/**
 * Runs in the page: resolves with the time of the first animation frame at which `condition`
 * holds (the frame that shows it), checked on every frame from now on.
 */
function frameProbe(condition: string): string {
  if (condition === FIRST_PAINT) {
    return `new Promise((resolve) => {
      const look = () => {
        const paint = performance.getEntriesByName('first-paint')[0];
        if (paint) resolve(performance.timeOrigin + paint.startTime);
        else requestAnimationFrame(look);
      };
      look();
    })`;
  }
  return `new Promise((resolve) => {
    const check = (frameTime) => {
      if (${condition}) resolve(performance.timeOrigin + frameTime);
      else requestAnimationFrame(check);
    };
    requestAnimationFrame(check);
  })`;
}

type Evaluation = { value?: unknown; failed: boolean };

function evaluator(socket: WebSocket) {
  let lastId = 0;
  const pending = new Map<number, (evaluation: Evaluation) => void>();
  socket.on('message', (data) => {
    const message = JSON.parse(data.toString()) as {
      id?: number;
      error?: unknown;
      result?: { result?: { value?: unknown }; exceptionDetails?: unknown };
    };
    if (message.id === undefined) return;
    const failed = message.error !== undefined || message.result?.exceptionDetails !== undefined;
    pending.get(message.id)?.({ value: message.result?.result?.value, failed });
    pending.delete(message.id);
  });
  return (expression: string) =>
    new Promise<Evaluation>((done) => {
      const id = ++lastId;
      pending.set(id, done);
      socket.send(JSON.stringify({ id, method: 'Runtime.evaluate', params: { expression, returnByValue: true, awaitPromise: true } }));
    });
}

/**
 * The time of the first frame of the page (the one whose URL `isPage` accepts) at which
 * `condition` holds, or of its first paint. A probe that a navigation cuts short is put into
 * the new document again.
 */
export async function firstFrameWhere(
  port: number,
  isPage: (url: string) => boolean,
  condition: string,
  timeoutMs: number,
): Promise<number> {
  const deadline = Date.now() + timeoutMs;
  const socket = new WebSocket(await pageTarget(port, isPage, deadline));
  await new Promise((done, fail) => socket.once('open', done).once('error', fail));
  try {
    const evaluate = evaluator(socket);
    for (;;) {
      const remaining = deadline - Date.now();
      if (remaining <= 0) throw new Error('the page did not become ready');
      const evaluation = await Promise.race([evaluate(frameProbe(condition)), sleep(remaining).then(() => undefined)]);
      if (evaluation && !evaluation.failed && typeof evaluation.value === 'number') return evaluation.value;
      await sleep(POLL_MS);
    }
  } finally {
    socket.close();
  }
}
