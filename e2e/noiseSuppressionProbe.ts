// What the noise-suppression e2e test loads into the page: renders buffers through the
// noise-suppression nodes in offline audio contexts of the real engine.
import { createNoiseSuppressionNode, insertNoiseSuppression } from '../web/voice/noise/noiseSuppression';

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
 * RMS of steady noise before and after RNNoise over the last second, and when the node reported
 * ready. Offline rendering outruns the worklet's own wasm start, so rendering pauses at every
 * render quantum and lets the worklet thread go on until the node reports ready (from a rendered
 * quantum, so rendering cannot simply wait for it). A pause of 10 ms per quantum gives the
 * worklet at least 26 s to start within the seven seconds of audio before the measured one.
 */
export async function rnnoiseOnNoise(): Promise<{ dry: number; wet: number; readyAtSec: number | null }> {
  const seconds = 8;
  const context = new OfflineAudioContext(1, seconds * 48_000, 48_000);
  const buffer = brownNoise(context, seconds);
  const source = new AudioBufferSourceNode(context, { buffer });
  const handle = await createNoiseSuppressionNode(context);
  let readyAtSec: number | null = null;
  handle.ready.then(() => (readyAtSec = context.currentTime), () => undefined);
  const quantum = 128 / context.sampleRate;
  const pauseAt = (time: number) => {
    if (time >= seconds - 1) return;
    context.suspend(time).then(async () => {
      await new Promise((resume) => setTimeout(resume, 10));
      if (readyAtSec === null) pauseAt(time + quantum);
      await context.resume();
    });
  };
  pauseAt(quantum);
  source.connect(handle.node).connect(context.destination);
  source.start();
  const rendered = await context.startRendering();
  handle.destroy();
  const lastSecond = (data: Float32Array) => data.subarray(data.length - 48_000);
  return { dry: rms(lastSecond(buffer.getChannelData(0))), wet: rms(lastSecond(rendered.getChannelData(0))), readyAtSec };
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
