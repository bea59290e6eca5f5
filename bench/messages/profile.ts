import { mkdirSync, writeFileSync } from 'node:fs';
import { launchApp } from '../../e2e/support/launchApp';
import { loadProbe } from '../../e2e/support/pageProbe';

// Where the time of the live feed and of typing goes: the engine's CPU profile of each, as the
// functions with the most time of their own (and the .cpuprofile files for a closer look).
//   tsx bench/messages/profile.ts   (inside scripts/desktop-session; VORN_EXECUTABLE names the app)

const PROBE = 'vornMessagesBenchProbe';
const app = await launchApp();
try {
  await loadProbe(app.page, '../bench/messages/messagesBenchProbe.tsx', PROBE);
  const call = <T>(method: string, ...args: unknown[]): Promise<T> =>
    app.page.evaluate(([name, method, args]) => (window as any)[name][method](...args), [PROBE, method, args] as const);
  mkdirSync('artifacts', { recursive: true });
  const cdp = await app.page.context().newCDPSession(app.page);
  await cdp.send('Profiler.enable');
  await cdp.send('Profiler.setSamplingInterval', { interval: 200 });

  const profiled = async (name: string, run: () => Promise<unknown>) => {
    await cdp.send('Profiler.start');
    console.log(name, JSON.stringify(await run()));
    const { profile } = (await cdp.send('Profiler.stop')) as { profile: any };
    writeFileSync(`artifacts/messages-${name}.cpuprofile`, JSON.stringify(profile));
    const self = new Map<string, number>();
    const byId = new Map<number, any>(profile.nodes.map((node: any) => [node.id, node]));
    const interval = new Map<number, number>();
    profile.samples.forEach((id: number, index: number) => interval.set(id, (interval.get(id) ?? 0) + (profile.timeDeltas[index] ?? 0)));
    for (const [id, micros] of interval) {
      const { functionName, url, lineNumber } = byId.get(id).callFrame;
      const key = `${functionName || '(anonymous)'} ${String(url).split('/').pop()}:${lineNumber}`;
      self.set(key, (self.get(key) ?? 0) + micros / 1000);
    }
    for (const [key, ms] of [...self].sort((a, b) => b[1] - a[1]).slice(0, 25)) console.log(`  ${ms.toFixed(1).padStart(8)} ms  ${key}`);
  };

  await profiled('live', () => call('realtimeRate', 200, 3000));
  await call('mountComposer', 2_000, 50);
  await call('watchKeys');
  await profiled('typing', async () => {
    for (const key of 'quick typing in a long message full of mentions'.split('')) await app.page.keyboard.press(key === ' ' ? 'Space' : key);
    await app.page.evaluate(() => new Promise((frame) => requestAnimationFrame(() => requestAnimationFrame(frame))));
    return call('keyToPaintTimes');
  });
} finally {
  await app.stop();
}
