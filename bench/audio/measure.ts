import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchApp } from '../../e2e/support/launchApp';
import { fakeMicrophoneFlags, speechWav } from '../../e2e/support/mediaNamespace';
import { loadProbe } from '../../e2e/support/pageProbe';
import { SILERO_FRAME_SAMPLES } from '../../web/voice/vad/sileroVad';
import { VAD_SAMPLE_RATE } from '../../web/voice/vad/vadFrameWorklet';
import { threadSecondsBetween, treeCpu, type ThreadCpu, type TreeCpu } from './threadCpu';

// The microphone pipeline in the real engine: CPU of the threads that run it while the graph
// runs with RNNoise and the voice-activity detector on, each alone, and both off, and the
// latency the graph adds. Short windows, each setting between two windows with both off, in
// rounds whose order turns: the machine's and the application's own drift falls on every
// setting alike, and the median and range of the differences say how far a figure holds.
//   tsx bench/audio/measure.ts   (inside scripts/desktop-session; VORN_EXECUTABLE names the app,
//   VORN_BENCH_SECONDS each window's length, VORN_BENCH_ROUNDS the number of rounds)

const PROBE = 'vornAudioBenchProbe';
const WINDOW_SECONDS = Number(process.env.VORN_BENCH_SECONDS ?? 4);
// A multiple of the number of settings: each takes each place in a round equally often.
const ROUNDS = Number(process.env.VORN_BENCH_ROUNDS ?? 9);
const TARGET_CPU_PERCENT = 5;
const WARM_UP_SECONDS = 20;
// A started graph loads its worklets and buffers before it runs as it will for the whole call.
const SETTLE_SECONDS = 1;
// Threads whose median differences are all smaller are left out of the breakdown.
const SHOWN_THREAD_PERCENT = 0.1;
const MODEL_FRAMES_PER_SECOND = VAD_SAMPLE_RATE / SILERO_FRAME_SAMPLES;

interface Setting {
  label: string;
  /** Its heading in the breakdown. */
  column: string;
  rnnoise: boolean;
  vad: boolean;
}
const OFF: Setting = { label: 'off', column: 'off', rnnoise: false, vad: false };
const STAGES: Setting[] = [
  { label: 'RNNoise + VAD', column: 'RNNoise+VAD', rnnoise: true, vad: true },
  { label: '  RNNoise alone', column: 'RNNoise', rnnoise: true, vad: false },
  { label: '  the voice-activity detector alone', column: 'VAD', rnnoise: false, vad: true },
];

/** Where the pipeline's work is done: the page's main thread (the detector's model), the renderer's audio threads (the worklets) and the audio service (capture and playback). */
function runsThePipeline(thread: ThreadCpu): boolean {
  if (thread.role.startsWith('utility (audio')) return true;
  return thread.role === 'renderer' && (thread.main || /audio|media/i.test(thread.name));
}

/** Threads of one name in one kind of process, marked with * when they run the pipeline. */
const threadGroup = (thread: ThreadCpu) =>
  `${runsThePipeline(thread) ? '*' : ' '} ${thread.role.padEnd(17)} ${thread.main ? 'main thread' : thread.name}`;
const isPipelineGroup = (group: string) => group.startsWith('*');

/** One window's CPU, in % of one core: the pipeline's threads, the whole application, each kind of process and each thread group. */
interface WindowCpu {
  pipeline: number;
  application: number;
  processes: Map<string, number>;
  threads: Map<string, number>;
}

function windowCpu(before: TreeCpu, after: TreeCpu, seconds: number): WindowCpu {
  const percent = (spent: number) => (spent / seconds) * 100;
  const percentBy = (key: (thread: ThreadCpu) => string) =>
    new Map([...threadSecondsBetween(before, after, key)].map(([group, spent]) => [group, percent(spent)]));
  const threads = percentBy(threadGroup);
  const pipeline = [...threads].filter(([group]) => isPipelineGroup(group)).reduce((sum, [, cpu]) => sum + cpu, 0);
  return {
    pipeline,
    application: percent(after.processSeconds - before.processSeconds),
    processes: percentBy((thread) => thread.role),
    threads,
  };
}

/** A setting's window less the mean of the off windows on either side of it. */
function difference(setting: WindowCpu, offBefore: WindowCpu, offAfter: WindowCpu): WindowCpu {
  const less = (pick: (cpu: WindowCpu) => number) => pick(setting) - (pick(offBefore) + pick(offAfter)) / 2;
  const lessEach = (pick: (cpu: WindowCpu) => Map<string, number>) => {
    const names = new Set([setting, offBefore, offAfter].flatMap((cpu) => [...pick(cpu).keys()]));
    return new Map([...names].map((name) => [name, less((cpu) => pick(cpu).get(name) ?? 0)]));
  };
  return {
    pipeline: less((cpu) => cpu.pipeline),
    application: less((cpu) => cpu.application),
    processes: lessEach((cpu) => cpu.processes),
    threads: lessEach((cpu) => cpu.threads),
  };
}

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

const figure = (value: number) => value.toFixed(2).padStart(6);
const spread = (values: number[]) =>
  `median ${figure(median(values))} %   range ${figure(Math.min(...values))} .. ${figure(Math.max(...values))} %`;

const wav = speechWav(mkdtempSync(join(tmpdir(), 'vorn-audio-bench-')), 'Раз, два, три. Проверка связи. Меня слышно?');
const app = await launchApp({ env: { QTWEBENGINE_CHROMIUM_FLAGS: fakeMicrophoneFlags(wav) } });
try {
  await loadProbe(app.page, '../bench/audio/audioBenchProbe.ts', PROBE);
  const call = <T>(method: string, ...args: unknown[]): Promise<T> =>
    app.page.evaluate(([name, method, args]) => (window as any)[name][method](...args), [PROBE, method, args] as const);
  const pause = (seconds: number) => new Promise((done) => setTimeout(done, seconds * 1000));

  let status = '';
  const measureWindow = async ({ rnnoise, vad }: Setting): Promise<WindowCpu> => {
    const reached = await call<string>('startPipeline', { rnnoise, vad });
    if (rnnoise) status = reached;
    await pause(SETTLE_SECONDS);
    const before = treeCpu(app.child.pid!);
    const started = performance.now();
    await pause(WINDOW_SECONDS);
    const after = treeCpu(app.child.pid!);
    const seconds = (performance.now() - started) / 1000;
    await call('stopPipeline');
    return windowCpu(before, after, seconds);
  };

  // Both stages once before anything is measured: the detector's engine is compiled once per
  // page, in the background, and that would otherwise be charged to whichever run loads it first.
  await call('startPipeline', { rnnoise: true, vad: true });
  await pause(WARM_UP_SECONDS);
  await call('stopPipeline');

  // off, A, off, B, off, C, off, B, off, C, off, A, off, …: each setting sits between two off
  // windows, and takes each place in its round as often as the others.
  const offWindows = [await measureWindow(OFF)];
  const differences: WindowCpu[][] = STAGES.map(() => []);
  for (let round = 0; round < ROUNDS; round += 1) {
    for (let place = 0; place < STAGES.length; place += 1) {
      const stage = (place + round) % STAGES.length;
      const measured = await measureWindow(STAGES[stage]);
      offWindows.push(await measureWindow(OFF));
      differences[stage].push(difference(measured, offWindows.at(-2)!, offWindows.at(-1)!));
    }
  }

  const latency = await call<{ delayMs: number; rnnoiseMs: number; totalMs: number }>('addedLatencyMs');
  const modelMs = await call<number>('modelMsPerFrame');
  const [both] = differences;
  const cost = median(both.map((cpu) => cpu.pipeline));
  const label = (text: string) => text.padEnd(44);
  console.log(`audio pipeline benchmark (real engine; ${ROUNDS} rounds, each setting's ${WINDOW_SECONDS} s window between two with both off)`);
  console.log('pipeline cost: the renderer\'s main and audio threads and the audio service, % of one core, setting minus off');
  // Each thread's median, summed: a burst of the machine's in one thread of one round moves it less than the median of the rounds' totals.
  const threadMediansSummed = (stage: WindowCpu[]) =>
    [...new Set(stage.flatMap((cpu) => [...cpu.threads.keys()]))]
      .filter(isPipelineGroup)
      .reduce((sum, name) => sum + median(stage.map((cpu) => cpu.threads.get(name) ?? 0)), 0);
  console.log(`${''.padEnd(44)}${'median and range over the rounds'.padEnd(45)}threads' medians summed`);
  STAGES.forEach((stage, index) => {
    const values = differences[index].map((cpu) => cpu.pipeline);
    const verdict = index === 0 ? `   target <= ${TARGET_CPU_PERCENT} %${cost > TARGET_CPU_PERCENT ? '   ABOVE TARGET' : ''}` : '';
    console.log(`${label(stage.label)}${spread(values)}   ${figure(threadMediansSummed(differences[index]))} %${verdict}`);
  });
  console.log(`${label('  by round (RNNoise + VAD)')}${both.map((cpu) => cpu.pipeline.toFixed(2)).join('  ')}`);
  console.log(`${label('whole application, RNNoise + VAD minus off')}${spread(both.map((cpu) => cpu.application))}`);
  console.log(`${label('whole application with both off')}${spread(offWindows.map((cpu) => cpu.application))}`);
  console.log(`${label('pipeline threads with both off')}${spread(offWindows.map((cpu) => cpu.pipeline))}`);
  /** Each name's median difference under each setting, by the first setting's largest first, those all small left out. */
  const breakdown = (pick: (cpu: WindowCpu) => Map<string, number>) =>
    [...new Set(differences.flat().flatMap((cpu) => [...pick(cpu).keys()]))]
      .map((name) => ({ name, percents: differences.map((stage) => median(stage.map((cpu) => pick(cpu).get(name) ?? 0))) }))
      .filter(({ percents }) => percents.some((percent) => Math.abs(percent) >= SHOWN_THREAD_PERCENT))
      .sort((a, b) => b.percents[0] - a.percents[0]);
  const row = (name: string, percents: number[]) => console.log(`  ${name.padEnd(42)}${percents.map((percent) => figure(percent).padStart(13)).join('')}`);
  console.log(`where the differences go (medians, % of one core; * = counted in the cost; those under ${SHOWN_THREAD_PERCENT} % left out)`);
  console.log(`  ${''.padEnd(42)}${STAGES.map((stage) => stage.column.padStart(13)).join('')}`);
  for (const { name, percents } of breakdown((cpu) => cpu.processes)) row(`all threads of ${name}`, percents);
  for (const { name, percents } of breakdown((cpu) => cpu.threads)) row(name, percents);
  console.log(`${label("the detector's model on the page's main thread")}${figure((modelMs * MODEL_FRAMES_PER_SECOND) / 10)} %   (${modelMs.toFixed(3)} ms a frame)`);
  console.log(`${label('noise suppression status while on')}${status}`);
  console.log(`added latency: delay ${latency.delayMs.toFixed(1)} ms + RNNoise ${latency.rnnoiseMs.toFixed(1)} ms = ${latency.totalMs.toFixed(1)} ms`);
} finally {
  await app.stop();
}
