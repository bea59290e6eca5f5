// Audio contexts of the voice features: the call's one context (the microphone pipeline, its
// meter and the voice-activity detector), and the microphone tests' own.

export const VOICE_SAMPLE_RATE = 48_000;

export interface CreatedAudioContext {
  context: AudioContext;
  /** Whether the context runs at the rate asked for (the engine may refuse it). */
  rateMatches: boolean;
}

export function createAudioContext(sampleRate: number = VOICE_SAMPLE_RATE): CreatedAudioContext {
  let context: AudioContext;
  try {
    context = new AudioContext({ sampleRate, latencyHint: 'interactive' });
  } catch {
    console.warn(`[audio-graph] AudioContext ${sampleRate} Hz недоступен, откат на частоту устройства`);
    context = new AudioContext({ latencyHint: 'interactive' });
  }
  return { context, rateMatches: context.sampleRate === sampleRate };
}

/** Resumes the context whenever the engine suspends it; returns the operation that stops watching. */
export function keepAudioContextRunning(context: AudioContext): () => void {
  const resume = () => {
    if (context.state === 'suspended') context.resume().catch(() => undefined);
  };
  context.addEventListener('statechange', resume);
  document.addEventListener('visibilitychange', resume);
  window.addEventListener('focus', resume);
  resume();
  return () => {
    context.removeEventListener('statechange', resume);
    document.removeEventListener('visibilitychange', resume);
    window.removeEventListener('focus', resume);
  };
}

let voiceContext: AudioContext | null = null;
let holders = 0;
let stopWatching: (() => void) | null = null;

/** The call's audio context at 48 kHz, made on first use; it runs only while held. */
export function voiceAudioContext(): AudioContext {
  if (!voiceContext || voiceContext.state === 'closed') {
    voiceContext = createAudioContext(VOICE_SAMPLE_RATE).context;
    if (holders === 0) voiceContext.suspend().catch(() => undefined);
  }
  return voiceContext;
}

/**
 * Keeps the call's context running until the returned release is called; with the last release
 * it is suspended, so that nothing in it (noise suppression, detector, meter) costs anything.
 */
export function holdVoiceAudioContext(): () => void {
  const context = voiceAudioContext();
  holders += 1;
  if (holders === 1) stopWatching = keepAudioContextRunning(context);
  let released = false;
  return () => {
    if (released) return;
    released = true;
    holders -= 1;
    if (holders > 0) return;
    stopWatching?.();
    stopWatching = null;
    if (context.state === 'running') context.suspend().catch(() => undefined);
  };
}

// Worklet modules register once per context; a context that goes away takes its map with it.
const workletModules = new WeakMap<BaseAudioContext, Map<string, Promise<void>>>();

/** Registers a worklet module once per context and key; a failed registration is forgotten. */
export function ensureWorkletModule(context: BaseAudioContext, key: string, makeUrl: () => string): Promise<void> {
  let modules = workletModules.get(context);
  if (!modules) {
    modules = new Map();
    workletModules.set(context, modules);
  }
  const existing = modules.get(key);
  if (existing) return existing;
  const url = makeUrl();
  const registration = context.audioWorklet.addModule(url).finally(() => URL.revokeObjectURL(url));
  modules.set(key, registration);
  registration.catch(() => {
    if (modules.get(key) === registration) modules.delete(key);
  });
  return registration;
}

/** A script URL for worklet or module source that travels inside the application as text. */
export function scriptUrl(source: string): string {
  return URL.createObjectURL(new Blob([source], { type: 'application/javascript' }));
}
