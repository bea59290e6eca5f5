import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchApp } from '../../e2e/support/launchApp';
import { fakeMicrophoneFlags, speechWav } from '../../e2e/support/mediaNamespace';
import { loadProbe } from '../../e2e/support/pageProbe';
import { SILERO_FRAME_SAMPLES } from '../../web/voice/vad/sileroVad';
import { VAD_SAMPLE_RATE } from '../../web/voice/vad/vadFrameWorklet';

// The microphone pipeline in the real engine: CPU of the application's processes while the
// graph runs with RNNoise and the voice-activity detector on, each alone, and both off, and the
// latency the graph adds.
//   tsx bench/audio/measure.ts   (inside scripts/desktop-session; VORN_EXECUTABLE names the app)

const PROBE = 'vornAudioBenchProbe';
const SECONDS = Number(process.env.VORN_BENCH_SECONDS ?? 60);
const TARGET_CPU_PERCENT = 5;
const WARM_UP_SECONDS = 20;
const TICKS_PER_SECOND = Number(execFileSync('getconf', ['CLK_TCK']).toString());
const MODEL_FRAMES_PER_SECOND = VAD_SAMPLE_RATE / SILERO_FRAME_SAMPLES;

/** The process and all its descendants. */
function processTree(root: number): number[] {
  const children = (pid: number): number[] => {
    try {
      return readFileSync(`/proc/${pid}/task/${pid}/children`, 'utf8').trim().split(/\s+/).filter(Boolean).map(Number);
    } catch {
      return [];
    }
  };
  const all = [root];
  for (let i = 0; i < all.length; i += 1) all.push(...children(all[i]));
  return all;
}

/** User + system CPU ticks of the processes. */
function cpuTicks(pids: number[]): number {
  let total = 0;
  for (const pid of pids) {
    try {
      const fields = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
      total += Number(fields[11]) + Number(fields[12]);
    } catch {
      // ended meanwhile
    }
  }
  return total;
}

const wav = speechWav(mkdtempSync(join(tmpdir(), 'vorn-audio-bench-')), 'Раз, два, три. Проверка связи. Меня слышно?');
const app = await launchApp({ env: { QTWEBENGINE_CHROMIUM_FLAGS: fakeMicrophoneFlags(wav) } });
try {
  await loadProbe(app.page, '../bench/audio/audioBenchProbe.ts', PROBE);
  const call = <T>(method: string, ...args: unknown[]): Promise<T> =>
    app.page.evaluate(([name, method, args]) => (window as any)[name][method](...args), [PROBE, method, args] as const);

  let status = '';
  const cpuPercent = async (rnnoise: boolean, vad: boolean): Promise<number> => {
    const reached = await call<string>('startPipeline', { rnnoise, vad });
    if (rnnoise) status = reached;
    const pids = processTree(app.child.pid!);
    const before = cpuTicks(pids);
    await new Promise((done) => setTimeout(done, SECONDS * 1000));
    const used = cpuTicks(pids) - before;
    await call('stopPipeline');
    return (used / TICKS_PER_SECOND / SECONDS) * 100;
  };

  // Both stages once before anything is measured: the detector's engine is compiled once per
  // page, in the background, and that would otherwise be charged to whichever run loads it first.
  await call('startPipeline', { rnnoise: true, vad: true });
  await new Promise((done) => setTimeout(done, WARM_UP_SECONDS * 1000));
  await call('stopPipeline');
  // Off before and after on: the application's own background work right after start-up
  // would otherwise be charged to whichever run came first.
  const offBefore = await cpuPercent(false, false);
  const on = await cpuPercent(true, true);
  const rnnoiseOnly = await cpuPercent(true, false);
  const vadOnly = await cpuPercent(false, true);
  const off = (offBefore + (await cpuPercent(false, false))) / 2;
  const latency = await call<{ delayMs: number; rnnoiseMs: number; totalMs: number }>('addedLatencyMs');
  const modelMs = await call<number>('modelMsPerFrame');
  const cost = on - off;
  console.log(`audio pipeline benchmark (real engine, ${SECONDS} s each)`);
  console.log(`application CPU, without RNNoise and VAD (mean of 2)  ${off.toFixed(2).padStart(7)} % of one core`);
  console.log(`application CPU, RNNoise + VAD on                   ${on.toFixed(2).padStart(7)} % of one core`);
  console.log(`pipeline cost                                       ${cost.toFixed(2).padStart(7)} %   target <= ${TARGET_CPU_PERCENT} %${cost > TARGET_CPU_PERCENT ? '   ABOVE TARGET' : ''}`);
  console.log(`  of which RNNoise alone                            ${(rnnoiseOnly - off).toFixed(2).padStart(7)} %`);
  console.log(`  of which the voice-activity detector alone         ${(vadOnly - off).toFixed(2).padStart(7)} %`);
  console.log(`  the detector's model on the page's main thread     ${((modelMs * MODEL_FRAMES_PER_SECOND) / 10).toFixed(2).padStart(7)} %   (${modelMs.toFixed(3)} ms a frame)`);
  console.log(`noise suppression status while on                  ${status}`);
  console.log(`added latency: delay ${latency.delayMs.toFixed(1)} ms + RNNoise ${latency.rnnoiseMs.toFixed(1)} ms = ${latency.totalMs.toFixed(1)} ms`);
} finally {
  await app.stop();
}
