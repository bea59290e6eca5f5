// Whether the local user is heard right now, measured by the microphone pipeline on what it
// sends (after the gate, push-to-talk and the group-voice gate). The level is read only while
// someone shows it, a few times a second: nothing runs per frame.
import { useSyncExternalStore } from 'react';

export const SPEAKING_RMS = 0.01;
export const SPEAKING_RELEASE_MS = 500;
export const SPEAKING_POLL_MS = 100;

type LevelReader = () => number;

let speaking = false;
let reader: LevelReader | null = null;
let poll: ReturnType<typeof setInterval> | null = null;
let release: ReturnType<typeof setTimeout> | null = null;
const listeners = new Set<() => void>();

function setSpeaking(value: boolean): void {
  if (value === speaking) return;
  speaking = value;
  for (const listener of [...listeners]) listener();
}

function sample(): void {
  if (!reader) return;
  if (reader() > SPEAKING_RMS) {
    if (release) clearTimeout(release);
    release = null;
    setSpeaking(true);
  } else if (speaking && !release) {
    release = setTimeout(() => {
      release = null;
      setSpeaking(false);
    }, SPEAKING_RELEASE_MS);
  }
}

function follow(): void {
  const wanted = reader !== null && listeners.size > 0;
  if (wanted && !poll) poll = setInterval(sample, SPEAKING_POLL_MS);
  if (!wanted && poll) {
    clearInterval(poll);
    poll = null;
  }
  if (!reader) {
    if (release) clearTimeout(release);
    release = null;
    setSpeaking(false);
  }
}

/** The pipeline hands in the reader of its output level (RMS), or null when nothing is sent. */
export function setSpeakingLevelReader(next: LevelReader | null): void {
  reader = next;
  follow();
}

function subscribe(listener: () => void): () => void {
  listeners.add(listener);
  follow();
  return () => {
    listeners.delete(listener);
    follow();
  };
}

export const useLocalSpeaking = (): boolean => useSyncExternalStore(subscribe, () => speaking);

/** The RMS of an analyser's time-domain samples. */
export function analyserRms(analyser: AnalyserNode, samples: Float32Array<ArrayBuffer>): number {
  analyser.getFloatTimeDomainData(samples);
  let sum = 0;
  for (const value of samples) sum += value * value;
  return samples.length ? Math.sqrt(sum / samples.length) : 0;
}
