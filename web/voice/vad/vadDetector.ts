// The Silero voice-activity detector, computed by our own engine from the embedded model: it
// listens to its own clone of the capture in the pipeline's audio context and reports speech.
import type { MicVAD, RealTimeVADOptions } from '@ricky0123/vad-web';
import { VAD_ASSETS } from '../../assets/vad';
import { scriptUrl } from '../noise/audioContext';
import { SILERO_FRAME_SAMPLES, SileroVad } from './sileroVad';
import { VAD_FRAME_WORKLET_SOURCE } from './vadFrameWorklet';
import { VAD_REDEMPTION_MS, vadThresholds } from './vadGate';

const VAD_WORKLET_FILE = 'vad.worklet.bundle.min.js';

/** The script URL of our detector worklet, made when first needed. */
export class VadScripts {
  private worklet: string | null = null;

  get workletUrl(): string {
    return (this.worklet ??= scriptUrl(VAD_FRAME_WORKLET_SOURCE));
  }

  release(): void {
    if (this.worklet) URL.revokeObjectURL(this.worklet);
    this.worklet = null;
  }
}

type PatchedWorklet = AudioWorklet & { __vornPatched?: true };

/**
 * Makes the context's worklet registration load our detector worklet instead of the library's
 * file, and share registrations per address (a failed one is forgotten).
 */
export function prepareVadAudioContext(context: AudioContext, scripts: VadScripts): AudioContext {
  const worklet = context.audioWorklet as PatchedWorklet;
  if (worklet.__vornPatched) return context;
  const register = worklet.addModule.bind(worklet);
  const registrations = new Map<string, Promise<void>>();
  worklet.addModule = (url: string | URL, options?: WorkletOptions) => {
    const address = String(url);
    const existing = registrations.get(address);
    if (existing) return existing;
    const registration = register(address.endsWith(VAD_WORKLET_FILE) ? scripts.workletUrl : address, options);
    registrations.set(address, registration);
    registration.catch(() => {
      if (registrations.get(address) === registration) registrations.delete(address);
    });
    return registration;
  };
  worklet.__vornPatched = true;
  return context;
}

/** A media stream with a clone of the capture's first audio track (or the capture itself without one). */
export function vadStreamFor(capture: MediaStream): MediaStream {
  const track = capture.getAudioTracks()[0];
  return track ? new MediaStream([track.clone()]) : capture;
}

/** Makes the detector process one frame at a time; each caller still gets its own result. */
export function serializeVadFrames(detector: object): void {
  const processor = (detector as { frameProcessor?: { process?: (...args: unknown[]) => Promise<unknown> } }).frameProcessor;
  const process = processor?.process;
  if (!processor || typeof process !== 'function') {
    console.warn('[LiveKitAudioAdapter] VAD: frameProcessor.process не найден, кадры не сериализованы');
    return;
  }
  let previous: Promise<unknown> = Promise.resolve();
  processor.process = (...args: unknown[]) => {
    const run = previous.catch(() => undefined).then(() => process.apply(processor, args));
    previous = run;
    return run;
  };
}

/**
 * Destroys a detector and always releases its model session: the library's own destroy throws
 * when the detector was never started.
 */
export async function destroyVadDetector(detector: MicVAD): Promise<void> {
  try {
    await detector.destroy();
  } catch {
    const model = (detector as unknown as { model?: { release?: () => Promise<void> } }).model;
    await model?.release?.().catch(() => undefined);
  }
}

export interface VadDetectorOptions {
  context: AudioContext;
  stream: MediaStream;
  scripts: VadScripts;
  threshold: number;
  onSpeech(speaking: boolean): void;
}

let modelBytes: Promise<ArrayBuffer> | null = null;

/** The model file, fetched once per page; a failure is forgotten. */
function loadModelBytes(): Promise<ArrayBuffer> {
  if (!modelBytes) {
    const loading = fetch(VAD_ASSETS.model).then((response) => {
      if (!response.ok) throw new Error(`the voice-activity model did not load: ${response.status}`);
      return response.arrayBuffer();
    });
    modelBytes = loading;
    loading.catch(() => {
      if (modelBytes === loading) modelBytes = null;
    });
  }
  return modelBytes;
}

type MicVadConstructor = new (options: RealTimeVADOptions, frameProcessor: unknown, model: SileroVad, frameSamples: number) => MicVAD;

export async function createVadDetector({ context, stream, scripts, threshold, onSpeech }: VadDetectorOptions): Promise<MicVAD> {
  // Loaded when first needed. The library would run its model on a 12 MB WebAssembly engine
  // that cost a call some 75 MiB; ours computes the same probabilities, so the detector is
  // assembled here around it.
  const [{ MicVAD, FrameProcessor, getDefaultRealTimeVADOptions }, bytes] = await Promise.all([import('@ricky0123/vad-web'), loadModelBytes()]);
  const model = SileroVad.fromOnnx(bytes);
  const options: RealTimeVADOptions = {
    ...getDefaultRealTimeVADOptions('legacy'),
    baseAssetPath: VAD_ASSETS.basePath,
    audioContext: prepareVadAudioContext(context, scripts),
    getStream: async () => stream,
    pauseStream: async () => undefined,
    resumeStream: async (resumed) => resumed,
    onSpeechStart: () => onSpeech(true),
    onSpeechEnd: () => onSpeech(false),
    ...vadThresholds(threshold),
    redemptionMs: VAD_REDEMPTION_MS,
    minSpeechMs: 0,
    preSpeechPadMs: 300,
    startOnLoad: false,
    submitUserSpeechOnPause: false,
  };
  const frameProcessor = new FrameProcessor(model.process, model.reset_state, options, SILERO_FRAME_SAMPLES / 16);
  const detector = new (MicVAD as unknown as MicVadConstructor)(options, frameProcessor, model, SILERO_FRAME_SAMPLES);
  serializeVadFrames(detector);
  return detector;
}
