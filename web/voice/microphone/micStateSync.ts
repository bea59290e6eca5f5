// The microphone state machine: what to do to go from the applied state to the wanted one,
// and the scheduler that applies at most one state at a time, always the newest waiting.
import type { MicState } from './micCapture';

export type MicAction =
  | 'nothing'
  /** Unpublish and stop the local track (if any), then tear the graph down. */
  | 'unpublish'
  | 'publish'
  /** Swap the capture under the published track (graph alive). */
  | 'swap-capture'
  /** Unpublish and stop, tear down, publish a new processed track (graph gone). */
  | 'restart'
  /** Unpublish without stopping and publish the same track with the new options. */
  | 'republish';

export function micAction(applied: MicState | null, wanted: MicState, hasLocalTrack: boolean, graphAlive: boolean): MicAction {
  if (!wanted.enabled) return applied?.enabled === false ? 'nothing' : 'unpublish';
  if (!applied?.enabled || !hasLocalTrack) return 'publish';
  if (applied.captureConfigKey !== wanted.captureConfigKey) return graphAlive ? 'swap-capture' : 'restart';
  if (applied.publishConfigKey !== wanted.publishConfigKey) return 'republish';
  return 'nothing';
}

/**
 * Runs `apply` for scheduled states one at a time: a state scheduled while one is being
 * applied replaces any other waiting state. Answers the scheduling operation and a promise
 * of the current run's end (for tests and tear-down).
 */
export function createMicSync(apply: (state: MicState) => Promise<void>) {
  let pending: MicState | null = null;
  let running: Promise<void> | null = null;

  async function loop() {
    while (pending) {
      const state = pending;
      pending = null;
      try {
        await apply(state);
      } catch (error) {
        console.error('[LiveKitAudioAdapter] failed to apply mic state', error);
      }
    }
    running = null;
  }

  return {
    schedule(state: MicState): void {
      pending = state;
      if (!running) running = loop();
    },
    idle: (): Promise<void> => running ?? Promise.resolve(),
    clear(): void {
      pending = null;
    },
  };
}
