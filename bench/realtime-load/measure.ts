import { parseArgs } from 'node:util';
import { DEMO_CHANNELS } from '../../local-service/src/api/demoCommunity';
import { DEFAULT_SEED_PASSWORD } from '../../local-service/src/config';
import { startLocalService } from '../../local-service/src/service';
import { launchApp, type RunningApp } from '../../e2e/support/launchApp';
import { invokeForValue } from '../../e2e/support/pageBridge';
import { loadProbe } from '../../e2e/support/pageProbe';
import { json, seededSessionToken } from '../../e2e/support/serviceCalls';
import type * as LoadProbe from './loadProbe';
import { rendererCpuSeconds } from './rendererCpu';

// Sustained realtime load: Alice writes into her conversation with Bob at a steady rate while
// Bob has it open in the app. Reports the renderer's CPU per message over the first and the last
// window of messages, local-service's CPU per message beside it, and the delivery lag (from the
// moment each message was sent until the page's message store held it). When the machine cannot
// keep the rate, the report says how far the feed fell behind its schedule.

const { values } = parseArgs({
  options: {
    messages: { type: 'string', default: '30000' },
    rate: { type: 'string', default: '50' },
    window: { type: 'string', default: '1000' },
  },
});
const TOTAL = Number(values.messages);
const RATE = Number(values.rate);
const WINDOW = Math.min(Number(values.window), Math.floor(TOTAL / 2));
const PROBE = 'vornRealtimeLoad';
const CONVERSATION = DEMO_CHANNELS.aliceAndBob;
const BOB = { id: '1000000000000000002', email: 'bob@vorn.example' };
const ALICE = 'alice@vorn.example';

const sleep = (ms: number) => new Promise((done) => setTimeout(done, ms));

function inPage<K extends keyof typeof LoadProbe>(app: RunningApp, name: K, ...args: Parameters<(typeof LoadProbe)[K]>) {
  return app.page.evaluate(([probe, call, params]) => (window as any)[probe][call](...params), [PROBE, name, args] as const) as Promise<
    Awaited<ReturnType<(typeof LoadProbe)[K]>>
  >;
}

interface Mark {
  sent: number;
  rendererCpu: number;
  serviceCpu: number;
}

const serviceCpuSeconds = () => {
  const { user, system } = process.cpuUsage();
  return (user + system) / 1e6;
};

function percentile(sorted: number[], p: number): number {
  return sorted.length === 0 ? NaN : sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
}

const ms = (value: number) => `${value.toFixed(2)} ms`;

async function main(): Promise<void> {
  const service = await startLocalService({ log: () => {} });
  const app = await launchApp({ apiUrl: service.apiUrl, authUrl: service.authUrl, realtimeUrl: service.realtimeUrl });
  try {
    // The probe's path is taken from e2e/.
    await loadProbe(app.page, '../bench/realtime-load/loadProbe.ts', PROBE);
    await invokeForValue(app.page, 'logout').catch(() => undefined);
    if ((await invokeForValue(app.page, 'login', { email: BOB.email, password: DEFAULT_SEED_PASSWORD })) !== true) throw new Error('Bob could not sign in');
    await inPage(app, 'startRealtime');
    await inPage(app, 'openChannel', CONVERSATION);
    await inPage(app, 'recordArrivals');
    const alice = await seededSessionToken(service.authUrl, ALICE);

    const sentAt = new Map<string, number>();
    let behindMs = 0;
    const arrivedAt = new Map<string, number>();
    // By the number of messages sent when taken.
    const marks = new Map<number, Mark>();
    const mark = (sent: number) => marks.set(sent, { sent, rendererCpu: rendererCpuSeconds(app.child.pid!), serviceCpu: serviceCpuSeconds() });
    const collect = async () => {
      for (const [id, at] of await inPage(app, 'takeArrivals')) arrivedAt.set(id, at);
    };

    const start = Date.now();
    const interval = 1000 / RATE;
    mark(0);
    for (let sent = 0; sent < TOTAL; sent++) {
      const due = start + sent * interval;
      const wait = due - Date.now();
      if (wait > 0) await sleep(wait);
      const at = Date.now();
      behindMs = Math.max(behindMs, at - due);
      const reply = await json('POST', `${service.apiUrl}/api/v1/channels/${CONVERSATION}/messages`, { content: `load ${sent}` }, alice);
      sentAt.set(reply.message_id, at);
      const done = sent + 1;
      if (done === WINDOW || done === TOTAL - WINDOW || done === TOTAL) mark(done);
      if (done % 1000 === 0) {
        await collect();
        process.stderr.write(`\rbench/realtime-load: ${done} of ${TOTAL} sent, ${await inPage(app, 'heldCount')} held`);
      }
    }
    process.stderr.write('\n');
    // The last messages reach the page within a few seconds, or they count as lost.
    for (let tries = 0; tries < 100 && arrivedAt.size < sentAt.size; tries++) {
      await collect();
      await sleep(100);
    }

    const perMessage = (from: Mark, to: Mark, key: 'rendererCpu' | 'serviceCpu') => ((to[key] - from[key]) * 1000) / (to.sent - from.sent);
    const [atStart, afterFirst, beforeLast, atEnd] = [0, WINDOW, TOTAL - WINDOW, TOTAL].map((sent) => marks.get(sent)!);
    const lagsOf = (sends: Array<[string, number]>) =>
      sends.flatMap(([id, at]) => (arrivedAt.has(id) ? [arrivedAt.get(id)! - at] : [])).sort((a, b) => a - b);
    const lags = lagsOf([...sentAt]);
    const lastLags = lagsOf([...sentAt].slice(-WINDOW));
    const rendererStart = perMessage(atStart, afterFirst, 'rendererCpu');
    const rendererEnd = perMessage(beforeLast, atEnd, 'rendererCpu');
    const heldAtEnd = await inPage(app, 'heldCount');

    console.log(`realtime load: ${TOTAL} messages at ${RATE}/s into an open conversation (windows of ${WINDOW} messages)`);
    console.log(`  renderer CPU per message   first window ${ms(rendererStart)}   last window ${ms(rendererEnd)}   ratio ${(rendererEnd / rendererStart).toFixed(2)} (target <= 1.5)`);
    console.log(`  local-service CPU per message (with the sender)   first ${ms(perMessage(atStart, afterFirst, 'serviceCpu'))}   last ${ms(perMessage(beforeLast, atEnd, 'serviceCpu'))}`);
    console.log(`  delivery lag   p50 ${ms(percentile(lags, 50))}   p95 ${ms(percentile(lags, 95))}   max ${ms(lags.at(-1) ?? NaN)}   (last window p95 ${ms(percentile(lastLags, 95))}; target p95 <= 100 ms)`);
    console.log(`  delivered ${arrivedAt.size} of ${sentAt.size}; held in the store at the end ${heldAtEnd}`);
    console.log(
      behindMs > 1000
        ? `  the feed fell up to ${(behindMs / 1000).toFixed(1)} s behind its schedule: the machine was too busy for fair figures`
        : '  the feed kept its rate',
    );
  } finally {
    await invokeForValue(app.page, 'logout').catch(() => undefined);
    await app.stop();
    await service.close();
  }
}

main().catch((error) => {
  console.error('bench/realtime-load: no result:', error);
});
