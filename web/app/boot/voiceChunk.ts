import { useEffect, useSyncExternalStore } from 'react';
import { whenFirstPageDrawn } from '../bootOverlay';

// The voice code (the media library, its React bindings, the microphone pipeline, the realtime
// client the hotkeys use) is most of the application's weight and no part of the first page,
// signed in or out: it is a chunk of its own, loaded once that page is drawn. Until it is in,
// nothing can start a call: the call buttons and voice controls come with it.

export type VoiceChunk = typeof import('../../voice');

let loaded: VoiceChunk | null = null;
let loading: Promise<VoiceChunk> | null = null;
let failed = false;
const listeners = new Set<() => void>();

const announce = () => listeners.forEach((listener) => listener());

/** Loads the voice chunk once; whoever awaits it finds `useVoiceChunk` answering it already. */
export function loadVoiceChunk(): Promise<VoiceChunk> {
  loading ??= import('../../voice').then(
    (chunk) => {
      loaded = chunk;
      failed = false;
      announce();
      return chunk;
    },
    (error: unknown) => {
      // The next asker tries again.
      loading = null;
      failed = true;
      announce();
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

/** Whether the last attempt to load the voice chunk failed (text chat goes on without it). */
export function useVoiceChunkFailed(): boolean {
  return useSyncExternalStore(subscribe, () => failed);
}

/** Starts loading the voice chunk once the first page has been drawn and painted. */
export function useVoiceChunkAfterFirstPage(): void {
  useEffect(() => {
    let cancelled = false;
    let frame: number | undefined;
    let timer: ReturnType<typeof setTimeout> | undefined;
    void whenFirstPageDrawn().then(() => {
      if (cancelled) return;
      frame = requestAnimationFrame(() => {
        timer = setTimeout(() => void loadVoiceChunk().catch((error: unknown) => console.error('voice chunk failed to load', error)));
      });
    });
    return () => {
      cancelled = true;
      if (frame !== undefined) cancelAnimationFrame(frame);
      clearTimeout(timer);
    };
  }, []);
}
