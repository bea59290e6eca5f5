import { launchApp } from '../../e2e/support/launchApp';
import { loadProbe } from '../../e2e/support/pageProbe';

// Messages in the real engine: grouping of 10,000 posts, the feed's first frame over them, live
// messages applied to the open feed per second, and typing in a long message full of mentions.
//   tsx bench/messages/measure.ts   (inside scripts/desktop-session; VORN_EXECUTABLE names the app)

const PROBE = 'vornMessagesBenchProbe';
const HISTORY = 10_000;
const LIVE = 3_000;
const TARGETS = { groupingMs: 50, firstFrameMs: 150, perSecond: 2_000, keyMs: 16 };

const app = await launchApp();
try {
  await loadProbe(app.page, '../bench/messages/messagesBenchProbe.tsx', PROBE);
  const call = <T>(method: string, ...args: unknown[]): Promise<T> =>
    app.page.evaluate(([name, method, args]) => (window as any)[name][method](...args), [PROBE, method, args] as const);

  const grouping = await call<number>('groupingTime', HISTORY, 9);
  const firstFrames: number[] = [];
  for (let run = 0; run < 5; run++) firstFrames.push(await call<number>('firstFrameTime', HISTORY));
  firstFrames.sort((a, b) => a - b);
  const live = await call<{ perSecond: number; longFrames: number; frames: number }>('realtimeRate', 200, LIVE);

  await call('mountComposer', 2_000, 50);
  await call('watchKeys');
  // Letters a US layout has, so that each is a real key press with its keydown.
  for (const key of 'quick typing in a long message full of mentions'.split('')) {
    await app.page.keyboard.press(key === ' ' ? 'Space' : key);
  }
  await app.page.evaluate(() => new Promise((frame) => requestAnimationFrame(() => requestAnimationFrame(frame))));
  const keys = (await call<number[]>('keyToPaintTimes')).sort((a, b) => a - b);

  const line = (what: string, value: number, target: string, above: boolean, unit = 'ms') =>
    console.log(`${what.padEnd(52)} ${value.toFixed(2).padStart(9)} ${unit.padEnd(5)} target ${target}${above ? '   OFF TARGET' : ''}`);
  console.log('messages benchmark (real engine)');
  line(`grouping of ${HISTORY} posts (median of 9)`, grouping, `<= ${TARGETS.groupingMs} ms`, grouping > TARGETS.groupingMs);
  const firstFrame = firstFrames[Math.floor(firstFrames.length / 2)];
  line(`first feed frame over ${HISTORY} posts (median of 5)`, firstFrame, `<= ${TARGETS.firstFrameMs} ms`, firstFrame > TARGETS.firstFrameMs);
  line(`live messages applied to the open feed (${LIVE})`, live.perSecond, `>= ${TARGETS.perSecond} /s`, live.perSecond < TARGETS.perSecond, '/s');
  console.log(`${'  frames longer than 50 ms while they arrived'.padEnd(52)} ${String(live.longFrames).padStart(9)} of ${live.frames}`);
  const median = keys[Math.floor(keys.length / 2)];
  const p95 = keys[Math.min(keys.length - 1, Math.floor(keys.length * 0.95))];
  line(`key to paint, 2,000 characters and 50 mentions (median)`, median, `<= ${TARGETS.keyMs} ms`, median > TARGETS.keyMs);
  line(`key to paint, 95th percentile of ${keys.length}`, p95, `<= ${TARGETS.keyMs} ms`, p95 > TARGETS.keyMs);
} finally {
  await app.stop();
}
