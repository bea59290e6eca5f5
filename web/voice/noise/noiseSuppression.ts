// Noise suppression of the microphone: RNNoise in an audio worklet, with a readiness probe
// that tells when the processor really produces output, and a dry/wet cross-fade that
// switches to the cleaned signal without a click.
import { RNNOISE_WASM, RNNOISE_WORKLET_SOURCE } from '../../assets/rnnoise';
import type { NoiseSuppressionMode } from '../../platform/settings/userSettingsSchema';
import { ensureWorkletModule, scriptUrl, VOICE_SAMPLE_RATE } from './audioContext';

export const RNNOISE_LATENCY_SEC = 640 / VOICE_SAMPLE_RATE;
export const NS_CROSSFADE_TC = 0.02;
export const NS_READY_TIMEOUT_MS = 20_000;
export const RNNOISE_PROCESSOR_NAME = '@sapphi-red/web-noise-suppressor/rnnoise';
/** What the library's processor takes as its end: it frees its wasm state and stops processing. */
export const RNNOISE_END_MESSAGE = 'destroy';

export interface NoiseSuppressionHandle {
  node: AudioWorkletNode;
  mode: string;
  latencySec: number;
  ready: Promise<void>;
  destroy(): void;
}

export function isRnnoiseMode(mode: NoiseSuppressionMode | string): boolean {
  return mode === 'rnnoise';
}

/*
 * Runs in the worklet scope before the library's processor: every processor registered is
 * replaced by a subclass that, until the first real output, marks the first output sample
 * with NaN; a processor still warming up leaves it untouched (it is then zeroed), one that
 * runs overwrites it, and the node then posts {type: "ready"}. Once ready, its "awake"
 * parameter at 0 puts it to sleep: it outputs silence without running the model, and wakes
 * with the next render quantum after the parameter returns to 1. The end message ends it in
 * every state: the library listens for it with addEventListener, which hears nothing until the
 * port is started, and the engine keeps a processor whose process() answers true, or whose port
 * still listens.
 */
export const READY_PROBE_PRELUDE = `(() => {
  const __vornRegisterProcessor = globalThis.registerProcessor;
  globalThis.__vornRegisterProcessor = __vornRegisterProcessor;
  globalThis.registerProcessor = (name, Base) => {
    class VornReadyProbeProcessor extends Base {
      static get parameterDescriptors() {
        return [...(Base.parameterDescriptors || []), { name: 'awake', defaultValue: 1, minValue: 0, maxValue: 1, automationRate: 'k-rate' }];
      }
      constructor(...args) {
        super(...args);
        this.__vornReady = false;
        this.__vornEnded = false;
        this.port.addEventListener('message', (event) => {
          if (event.data !== ${JSON.stringify(RNNOISE_END_MESSAGE)}) return;
          this.__vornEnded = true;
          this.port.close();
        });
        this.port.start();
      }
      process(inputs, outputs, parameters) {
        if (this.__vornEnded) return false;
        if (this.__vornReady) {
          if (parameters.awake[0] >= 0.5) return super.process(inputs, outputs, parameters);
          for (const output of outputs) for (const channel of output) channel.fill(0);
          return true;
        }
        const channel = outputs[0] && outputs[0][0];
        const probing = !!channel && channel.length > 0;
        if (probing) channel[0] = NaN;
        const keepAlive = super.process(inputs, outputs, parameters);
        if (probing) {
          if (Number.isNaN(channel[0])) channel[0] = 0;
          else {
            this.__vornReady = true;
            this.port.postMessage({ type: 'ready' });
          }
        }
        return keepAlive;
      }
    }
    __vornRegisterProcessor(name, VornReadyProbeProcessor);
  };
})();`;

/**
 * The library's processor scales each 10 ms frame to 16-bit range and back with
 * `for (const [i, v] of frame.entries())`: an entry array per sample, 96 000 a second on the
 * audio thread. By index, the very same arithmetic allocates nothing. A library whose text
 * differs is taken as it is.
 */
export const RNNOISE_SCALING_LOOPS: ReadonlyArray<readonly [library: string, indexed: string]> = [
  ['for(let[t,n]of e.entries())e[t]=n*32767', 'for(let t=0;t<e.length;t++)e[t]*=32767'],
  ['for(let[t,n]of e.entries())e[t]=n/32767', 'for(let t=0;t<e.length;t++)e[t]/=32767'],
];

export function withIndexedScaling(librarySource: string): string {
  return RNNOISE_SCALING_LOOPS.reduce((source, [library, indexed]) => source.replace(library, indexed), librarySource);
}

/** Wakes the noise suppression, or lets it sleep while nothing can be sent; takes effect with the next render quantum. */
export function setNoiseSuppressionAwake(handle: NoiseSuppressionHandle, context: BaseAudioContext, awake: boolean): void {
  handle.node.parameters.get('awake')?.setValueAtTime(awake ? 1 : 0, context.currentTime);
}

/** The worklet module: the probe first, then the library's processor with our scaling loops. */
export function rnnoiseWorkletModuleSource(): string {
  return `${READY_PROBE_PRELUDE}\n${withIndexedScaling(RNNOISE_WORKLET_SOURCE)}`;
}

let wasmBytes: Promise<ArrayBuffer> | null = null;

/** The RNNoise module's bytes, fetched once (SIMD build where the engine validates it); a failure is forgotten. */
export function loadRnnoiseWasm(): Promise<ArrayBuffer> {
  if (!wasmBytes) {
    // Loaded when first needed: the library extends AudioWorkletNode as it loads.
    const loading = import('@sapphi-red/web-noise-suppressor').then(({ loadRnnoise }) => loadRnnoise(RNNOISE_WASM));
    wasmBytes = loading;
    loading.catch(() => {
      if (wasmBytes === loading) wasmBytes = null;
    });
  }
  return wasmBytes;
}

export const preloadRnnoise = loadRnnoiseWasm;

export function wrapNoiseSuppressionNode(
  node: AudioWorkletNode,
  mode: string,
  latencySec: number,
  extraDestroy: () => void = () => undefined,
): NoiseSuppressionHandle {
  let settled = false;
  let resolveReady!: () => void;
  let rejectReady!: (error: Error) => void;
  const ready = new Promise<void>((resolve, reject) => {
    resolveReady = resolve;
    rejectReady = reject;
  });
  ready.catch(() => undefined);
  const settle = (error?: Error) => {
    if (settled) return;
    settled = true;
    clearTimeout(timer);
    if (error) rejectReady(error);
    else resolveReady();
  };
  const fail = (message: string) => settle(new Error(`[noise-suppression] ${mode}: ${message}`));
  const timer = setTimeout(() => fail('the processor never reported ready'), NS_READY_TIMEOUT_MS);
  node.port.onmessage = (event: MessageEvent) => {
    const data = event.data as { type?: string; message?: string } | null;
    if (data?.type === 'ready') settle();
    else if (data?.type === 'error') fail(data.message || 'processor error');
  };
  node.addEventListener('processorerror', () => fail('processorerror'));
  return {
    node,
    mode,
    latencySec,
    ready,
    destroy() {
      fail('the node was destroyed');
      node.port.onmessage = null;
      try {
        node.disconnect();
      } catch {
        // already disconnected
      }
      extraDestroy();
    },
  };
}

export async function createRnnoiseNode(context: BaseAudioContext): Promise<NoiseSuppressionHandle> {
  const bytes = await loadRnnoiseWasm();
  await ensureWorkletModule(context, 'rnnoise', () => scriptUrl(rnnoiseWorkletModuleSource()));
  const node = new AudioWorkletNode(context, RNNOISE_PROCESSOR_NAME, {
    numberOfInputs: 1,
    numberOfOutputs: 1,
    outputChannelCount: [1],
    channelCount: 1,
    channelCountMode: 'explicit',
    processorOptions: { maxChannels: 1, wasmBinary: bytes.slice(0) },
  });
  return wrapNoiseSuppressionNode(node, 'rnnoise', RNNOISE_LATENCY_SEC, () => node.port.postMessage(RNNOISE_END_MESSAGE));
}

export async function createNoiseSuppressionNode(context: BaseAudioContext): Promise<NoiseSuppressionHandle> {
  if (context.sampleRate !== VOICE_SAMPLE_RATE) {
    throw new Error(`[noise-suppression] needs a ${VOICE_SAMPLE_RATE} Hz context, got ${context.sampleRate} Hz`);
  }
  return createRnnoiseNode(context);
}

/** Moves the signal to the wet (cleaned) path or back to the dry one without a click. */
export function crossfadeDryWet(context: BaseAudioContext, dry: GainNode, wet: GainNode, toWet: boolean): void {
  const now = context.currentTime;
  dry.gain.setTargetAtTime(toWet ? 0 : 1, now, NS_CROSSFADE_TC);
  wet.gain.setTargetAtTime(toWet ? 1 : 0, now, NS_CROSSFADE_TC);
}

export interface InsertedNoiseSuppression {
  tail: AudioNode;
  destroy(): void;
}

/**
 * Noise suppression for the microphone tests: the tail carries the dry signal until RNNoise
 * reports ready, and stays dry when it cannot run.
 */
export async function insertNoiseSuppression(
  context: BaseAudioContext,
  source: AudioNode,
  mode: NoiseSuppressionMode,
): Promise<InsertedNoiseSuppression> {
  if (!isRnnoiseMode(mode)) return { tail: source, destroy: () => undefined };
  const dry = new GainNode(context, { gain: 1 });
  const wet = new GainNode(context, { gain: 0 });
  const mix = new GainNode(context, { gain: 1 });
  source.connect(dry).connect(mix);
  wet.connect(mix);
  const removeGains = () => {
    for (const gain of [dry, wet, mix]) gain.disconnect();
    try {
      source.disconnect(dry);
    } catch {
      // already disconnected
    }
  };
  let handle: NoiseSuppressionHandle;
  try {
    handle = await createNoiseSuppressionNode(context);
  } catch (error) {
    console.warn('[noise-suppression] не удалось создать ноду', error);
    removeGains();
    return { tail: source, destroy: () => undefined };
  }
  source.connect(handle.node).connect(wet);
  handle.ready.then(
    () => crossfadeDryWet(context, dry, wet, true),
    (error: unknown) => console.warn('[noise-suppression] нода не вышла в готовность', error),
  );
  return {
    tail: mix,
    destroy() {
      handle.destroy();
      try {
        source.disconnect(handle.node);
      } catch {
        // already disconnected
      }
      removeGains();
    },
  };
}
