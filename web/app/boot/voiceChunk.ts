import { useEffect, useSyncExternalStore } from 'react';

// The voice code (the media library, its React bindings, the microphone pipeline, the realtime
// client the hotkeys use) is most of the application's weight and no part of the first frame:
// it is a chunk of its own, loaded once that frame is drawn, or at once by the signed-in frame,
// the first that can start a call.

export type VoiceChunk = typeof import('../../voice');

let loaded: VoiceChunk | null = null;
let loading: Promise<VoiceChunk> | null = null;
const listeners = new Set<() => void>();

/** Loads the voice chunk once; whoever awaits it finds `useVoiceChunk` answering it already. */
export function loadVoiceChunk(): Promise<VoiceChunk> {
  loading ??= import('../../voice').then(
    (chunk) => {
      loaded = chunk;
      listeners.forEach((listener) => listener());
      return chunk;
    },
    (error: unknown) => {
      // The next asker tries again.
      loading = null;
      throw error;
    },
  );
  return loading;
}

function subscribe(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

/** The voice chunk once it is in; null before. */
export function useVoiceChunk(): VoiceChunk | null {
  return useSyncExternalStore(subscribe, () => loaded);
}

/** Starts loading the voice chunk after the first frame has been painted. */
export function useVoiceChunkAfterFirstFrame(): void {
  useEffect(() => {
    let timer: ReturnType<typeof setTimeout> | undefined;
    const frame = requestAnimationFrame(() => {
      timer = setTimeout(() => void loadVoiceChunk().catch((error: unknown) => console.error('voice chunk failed to load', error)));
    });
    return () => {
      cancelAnimationFrame(frame);
      clearTimeout(timer);
    };
  }, []);
}
