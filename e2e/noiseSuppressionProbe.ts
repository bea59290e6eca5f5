// What the noise-suppression e2e test loads into the page: renders buffers through the
// noise-suppression nodes in offline audio contexts of the real engine, and runs calls' noise
// suppression in a live context.
import {
  createNoiseSuppressionNode,
  insertNoiseSuppression,
  RNNOISE_END_MESSAGE,
  setNoiseSuppressionAwake,
  type NoiseSuppressionHandle,
} from '../web/voice/noise/noiseSuppression';

const rms = (samples: Float32Array): number => Math.sqrt(samples.reduce((sum, value) => sum + value * value, 0) / samples.length);

/** Seeded, so every run hears the same noise: steady brown noise, like a fan or a road. */
function brownNoise(context: BaseAudioContext, seconds: number): AudioBuffer {
  const buffer = context.createBuffer(1, Math.round(seconds * context.sampleRate), context.sampleRate);
  const samples = buffer.getChannelData(0);
  let seed = 0x2545f491;
  let level = 0;
  for (let i = 0; i < samples.length; i += 1) {
    seed = (Math.imul(seed ^ (seed >>> 15), 0x2c1b3c6d) + 0x6d2b79f5) | 0;
    const white = (seed >>> 0) / 0x1_0000_0000 * 2 - 1;
    level = level * 0.98 + white * 0.02;
    samples[i] = level * 0.5;
  }
  return buffer;
}

/**
 * Offline rendering outruns the worklet's own thread (its wasm start, the messages it gets), so
 * rendering pauses 10 ms at every render quantum before `untilSec`, for as long as `goOn(time)`
 * answers true at the pause.
 */
function pauseEveryQuantum(context: OfflineAudioContext, untilSec: number, goOn: (time: number) => boolean): void {
  const quantum = 128 / context.sampleRate;
  const pauseAt = (time: number) => {
    if (time >= untilSec) return;
    context.suspend(time).then(async () => {
      await new Promise((resume) => setTimeout(resume, 10));
      if (goOn(time)) pauseAt(time + quantum);
      await context.resume();
    });
  };
  pauseAt(quantum);
}

/**
 * RMS of steady noise before and after RNNoise over the last second, and when the node reported
 * ready. Rendering pauses until the node reports ready (from a rendered quantum, so rendering
 * cannot simply wait for it), which gives the worklet at least 26 s to start within the seven
 * seconds of audio before the measured one.
 */
export async function rnnoiseOnNoise(): Promise<{ dry: number; wet: number; readyAtSec: number | null }> {
  const seconds = 8;
  const context = new OfflineAudioContext(1, seconds * 48_000, 48_000);
  const buffer = brownNoise(context, seconds);
  const source = new AudioBufferSourceNode(context, { buffer });
  const handle = await createNoiseSuppressionNode(context);
  let readyAtSec: number | null = null;
  handle.ready.then(() => (readyAtSec = context.currentTime), () => undefined);
  pauseEveryQuantum(context, seconds - 1, () => readyAtSec === null);
  source.connect(handle.node).connect(context.destination);
  source.start();
  const rendered = await context.startRendering();
  handle.destroy();
  const lastSecond = (data: Float32Array) => data.subarray(data.length - 48_000);
  return { dry: rms(lastSecond(buffer.getChannelData(0))), wet: rms(lastSecond(rendered.getChannelData(0))), readyAtSec };
}

/**
 * Whether RNNoise ends on its end message in the real engine. Once the cleaned noise sounds, the
 * node is told to end (it stays connected, so that its output tells) and rendering pauses at
 * every quantum until one comes out silent: a running processor never outputs a silent quantum
 * of noise, an ended one outputs nothing else. Answers when that happened (null if never) and
 * whether everything rendered after it was silent.
 */
export async function rnnoiseAfterEndMessage(): Promise<{ endedAtSec: number | null; silentAfter: boolean }> {
  const seconds = 8;
  const context = new OfflineAudioContext(1, seconds * 48_000, 48_000);
  const source = new AudioBufferSourceNode(context, { buffer: brownNoise(context, seconds) });
  const handle = await createNoiseSuppressionNode(context);
  const analyser = new AnalyserNode(context, { fftSize: 128 });
  const lastQuantum = new Float32Array(analyser.fftSize);
  let ready = false;
  handle.ready.then(() => (ready = true), () => undefined);
  let told = false;
  let endedAtSec: number | null = null;
  pauseEveryQuantum(context, seconds, (time) => {
    analyser.getFloatTimeDomainData(lastQuantum);
    const silent = lastQuantum.every((sample) => sample === 0);
    if (told && silent) endedAtSec = time;
    else if (ready && !told && !silent) {
      handle.node.port.postMessage(RNNOISE_END_MESSAGE);
      told = true;
    }
    return endedAtSec === null;
  });
  source.connect(handle.node).connect(analyser).connect(context.destination);
  source.start();
  const rendered = (await context.startRendering()).getChannelData(0);
  handle.destroy();
  const silentAfter = endedAtSec !== null && rendered.subarray(Math.round(endedAtSec * context.sampleRate)).every((sample) => sample === 0);
  return { endedAtSec, silentAfter };
}

/** At 44.1 kHz: the error creating the node, and the RMS of a tone before and after the test chain. */
export async function rnnoiseAt44100(): Promise<{ error: string; dry: number; passed: number }> {
  const context = new OfflineAudioContext(1, 44_100, 44_100);
  const error = await createNoiseSuppressionNode(context).then(
    () => '',
    (failure: Error) => failure.message,
  );
  const source = new OscillatorNode(context, { frequency: 220 });
  const { tail } = await insertNoiseSuppression(context, source, 'rnnoise');
  tail.connect(context.destination);
  source.start();
  const rendered = await context.startRendering();
  return { error, dry: Math.SQRT1_2, passed: rms(rendered.getChannelData(0)) };
}

/** One live context for all calls, as the app has: it runs during a call and is suspended after it. */
let callContext: AudioContext | null = null;
let call: { tone: OscillatorNode; handle: NoiseSuppressionHandle } | null = null;

/** A call starts: a tone goes through a new RNNoise node until it reports ready; then it may sleep. */
export async function startCall(asleep: boolean): Promise<void> {
  callContext ??= new AudioContext({ sampleRate: 48_000 });
  await callContext.resume();
  const tone = new OscillatorNode(callContext, { frequency: 220 });
  const handle = await createNoiseSuppressionNode(callContext);
  tone.connect(handle.node).connect(callContext.destination);
  tone.start();
  await handle.ready;
  if (asleep) setNoiseSuppressionAwake(handle, callContext, false);
  call = { tone, handle };
}

/** The call ends as the microphone adapter ends it: the graph is taken apart, the context suspended, the node destroyed. */
export async function endCall(): Promise<void> {
  if (!call || !callContext) return;
  call.tone.stop();
  call.tone.disconnect();
  await callContext.suspend();
  call.handle.destroy();
  call = null;
}
