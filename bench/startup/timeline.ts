import { writeFileSync } from 'node:fs';
import { parseArgs } from 'node:util';
import WebSocket from 'ws';
import { startLocalService } from '../../local-service/src/service';
import { firstFrameWhere } from './cdpProbe';
import { launch, sessionToken, setKeyring, SIGNED_IN_HOME_READY, SIGN_IN_FORM_READY } from './launch';

// Where a start's time goes: starts the application RUNS times (signed in unless --signed-out),
// records the engine's own trace from its start (every process), and prints, as medians in
// milliseconds from exec, the steps of the page's start: each file it fetched (asked, answered,
// received), each module compiled, the long module evaluations, the first paint and the first
// usable frame (as the benchmark sees it). --raw-dir keeps each start's trace for a closer look.
//   tsx bench/startup/timeline.ts --app build/vorn [--runs 5] [--signed-out] [--raw-dir DIR]
// Run inside scripts/desktop-session, like the benchmark.

const { values } = parseArgs({
  options: {
    app: { type: 'string' },
    runs: { type: 'string', default: '5' },
    'signed-out': { type: 'boolean', default: false },
    'raw-dir': { type: 'string' },
  },
});
const RUNS = Number(values.runs);
const TRACE_CATEGORIES = ['devtools.timeline', 'v8', 'blink', 'loading', 'navigation', 'toplevel', 'disabled-by-default-devtools.timeline'];

interface TraceEvent {
  name: string;
  ph: string;
  ts: number;
  dur?: number;
  pid: number;
  tid: number;
  args?: { data?: Record<string, unknown> } & Record<string, unknown>;
}

/**
 * Starts the engine's trace (every process) as soon as its DevTools server answers, which is
 * before the window's page begins to load; `stop` ends it and returns its events.
 */
async function startTracing(port: number): Promise<{ stop: () => Promise<TraceEvent[]> }> {
  let browser: string | undefined;
  while (!browser) {
    browser = await fetch(`http://127.0.0.1:${port}/json/version`)
      .then(async (answer) => ((await answer.json()) as { webSocketDebuggerUrl: string }).webSocketDebuggerUrl)
      .catch(() => undefined);
    if (!browser) await new Promise((done) => setTimeout(done, 5));
  }
  const socket = new WebSocket(browser);
  await new Promise((done, fail) => socket.once('open', done).once('error', fail));
  const events: TraceEvent[] = [];
  let completed: () => void = () => undefined;
  socket.on('message', (data) => {
    const message = JSON.parse(data.toString()) as { method?: string; params?: { value?: TraceEvent[] } };
    if (message.method === 'Tracing.dataCollected') events.push(...message.params!.value!);
    if (message.method === 'Tracing.tracingComplete') completed();
  });
  socket.send(JSON.stringify({ id: 1, method: 'Tracing.start', params: { traceConfig: { includedCategories: TRACE_CATEGORIES }, transferMode: 'ReportEvents' } }));
  return {
    stop: async () => {
      const complete = new Promise<void>((done) => (completed = done));
      socket.send(JSON.stringify({ id: 2, method: 'Tracing.end' }));
      await complete;
      socket.close();
      return events;
    },
  };
}

/** A step's time from exec and, for a span (a compilation, an evaluation), how long it took. */
type Steps = Map<string, { atMs: number; tookMs?: number }>;

const shortName = (url: string) => url.replace(/^app:\/\/[^/]+/, '').replace(/-[\w-]{8}\.(\w+)(#.*)?$/, '.$1$2');

// The trace's clock is the monotonic one, as is process.hrtime: the difference to the wall clock.
const wallMinusMonotonicMs = performance.timeOrigin + performance.now() - Number(process.hrtime.bigint()) / 1e6;

const RESOURCE_STEPS: Record<string, string> = { ResourceSendRequest: 'asked', ResourceReceiveResponse: 'answered', ResourceFinish: 'received' };
/** Shorter evaluations are left out: they are the many small modules' own. */
const LONG_EVALUATION_US = 2_000;

/** The steps of one start, in ms from exec. */
function stepsOf(trace: TraceEvent[], startedAt: number, readyAt: number): Steps {
  const steps: Steps = new Map();
  const fromExec = (ts: number) => ts / 1000 + wallMinusMonotonicMs - startedAt;
  const put = (name: string, ts: number, durUs?: number) => {
    if (!steps.has(name)) steps.set(name, { atMs: fromExec(ts + (durUs ?? 0)), tookMs: durUs === undefined ? undefined : durUs / 1000 });
  };
  const urls = new Map<string, string>();
  let evaluations = 0;
  for (const event of trace.sort((a, b) => a.ts - b.ts)) {
    const data = event.args?.data ?? {};
    const url = String(data.url ?? '');
    if (event.name === 'ResourceSendRequest' && data.requestId) urls.set(String(data.requestId), url);
    const resourceUrl = url || urls.get(String(data.requestId ?? '')) || '';
    if (RESOURCE_STEPS[event.name] && resourceUrl.startsWith('app://')) put(`${RESOURCE_STEPS[event.name]} ${shortName(resourceUrl)}`, event.ts);
    if (event.name === 'v8.compileModule' && url.startsWith('app://')) put(`compiled ${shortName(url)}`, event.ts, event.dur);
    // An evaluation names no script: it runs the module graph whose last module was just compiled.
    if (event.name === 'v8.evaluateModule' && (event.dur ?? 0) > LONG_EVALUATION_US) put(`evaluated module graph ${++evaluations}`, event.ts, event.dur);
    if (event.name === 'firstContentfulPaint') put('first contentful paint', event.ts);
  }
  steps.set('first usable frame', { atMs: readyAt - startedAt });
  return steps;
}

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

async function main(): Promise<void> {
  const service = await startLocalService();
  const runs: Steps[] = [];
  try {
    const token = await sessionToken(service);
    await setKeyring(values['signed-out'] ? null : token);
    for (let round = 1; round <= RUNS; round += 1) {
      const app = await launch(values.app!, service);
      try {
        const tracing = await startTracing(app.port);
        const readyAt = await firstFrameWhere(app.port, (url) => url.startsWith('app://'), values['signed-out'] ? SIGN_IN_FORM_READY : SIGNED_IN_HOME_READY, 60_000);
        const trace = await tracing.stop();
        if (values['raw-dir']) writeFileSync(`${values['raw-dir']}/trace-${round}.json`, JSON.stringify({ startedAtMonotonicMs: app.startedAt - wallMinusMonotonicMs, readyMs: readyAt - app.startedAt, traceEvents: trace }));
        const steps = stepsOf(trace, app.startedAt, readyAt);
        runs.push(steps);
        console.log(`run ${round}/${RUNS}: usable at ${(readyAt - app.startedAt).toFixed(0)} ms, ${trace.length} trace events`);
      } finally {
        await app.stop();
      }
    }
  } finally {
    await setKeyring(null);
    await service.close();
  }
  const names = [...new Set(runs.flatMap((steps) => [...steps.keys()]))];
  const rows = names.map((name) => {
    const seen = runs.flatMap((steps) => steps.get(name) ?? []);
    const took = seen.flatMap((step) => step.tookMs ?? []);
    return { name, atMs: median(seen.map((step) => step.atMs)), tookMs: took.length ? median(took) : undefined };
  });
  rows.sort((a, b) => a.atMs - b.atMs);
  console.log(`\nmedians of ${RUNS} starts, ms from exec (a span at its end, with its length)`);
  for (const row of rows) console.log(`${row.atMs.toFixed(0).padStart(6)}  ${row.name}${row.tookMs === undefined ? '' : ` (${row.tookMs.toFixed(0)} ms)`}`);
}

await main();
