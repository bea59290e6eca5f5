// The Silero voice-activity detector, run by ONNX Runtime from the embedded files: it listens
// to its own clone of the capture in the pipeline's audio context and reports speech.
import type { MicVAD } from '@ricky0123/vad-web';
import { ORT_GLUE_SOURCE, VAD_ASSETS } from '../../assets/vad';
import { scriptUrl } from '../noise/audioContext';
import { VAD_FRAME_WORKLET_SOURCE } from './vadFrameWorklet';
import { VAD_REDEMPTION_MS, vadThresholds } from './vadGate';

const VAD_WORKLET_FILE = 'vad.worklet.bundle.min.js';

/** Script URLs of the embedded ONNX Runtime glue and our detector worklet, made when first needed. */
export class VadScripts {
  private ortGlue: string | null = null;
  private worklet: string | null = null;

  get ortMjsUrl(): string {
    return (this.ortGlue ??= scriptUrl(ORT_GLUE_SOURCE));
  }

  get workletUrl(): string {
    return (this.worklet ??= scriptUrl(VAD_FRAME_WORKLET_SOURCE));
  }

  release(): void {
    for (const url of [this.ortGlue, this.worklet]) if (url) URL.revokeObjectURL(url);
    this.ortGlue = this.worklet = null;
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

export async function createVadDetector({ context, stream, scripts, threshold, onSpeech }: VadDetectorOptions): Promise<MicVAD> {
  // Loaded when first needed, with ONNX Runtime behind it.
  const { MicVAD } = await import('@ricky0123/vad-web');
  const detector = await MicVAD.new({
    model: 'legacy',
    baseAssetPath: VAD_ASSETS.basePath,
    onnxWASMBasePath: VAD_ASSETS.basePath,
    ortConfig: (ort) => {
      ort.env.logLevel = 'error';
      ort.env.wasm.wasmPaths = { mjs: scripts.ortMjsUrl, wasm: VAD_ASSETS.ortWasm };
      // No cross-origin isolation here, so no shared memory: one thread.
      ort.env.wasm.numThreads = 1;
    },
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
  });
  serializeVadFrames(detector);
  return detector;
}
