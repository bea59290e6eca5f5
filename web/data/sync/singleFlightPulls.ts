import { currentSyncSession } from './syncCursors';

interface Running {
  promise: Promise<void>;
  session: number;
}

/**
 * At most one pull per key at a time. Callers that ask while one runs join it; a reset asked
 * for meanwhile runs once, right after it succeeds. Pulls of an abandoned sync session count
 * as not running.
 */
export class SingleFlightPulls<K> {
  private readonly running = new Map<K, Running>();
  private readonly resetsQueued = new Set<K>();

  constructor(private readonly run: (key: K, reset: boolean) => Promise<void>) {}

  pull(key: K, reset: boolean): Promise<void> {
    const current = this.running.get(key);
    if (current && current.session === currentSyncSession()) {
      if (!reset) return current.promise;
      this.resetsQueued.add(key);
      return current.promise.then(
        () => {
          // Of several callers queued during one pull, the first to resume runs the reset.
          if (!this.resetsQueued.delete(key)) return undefined;
          return this.pull(key, true);
        },
        (error: unknown) => {
          this.resetsQueued.delete(key);
          throw error;
        },
      );
    }
    const promise = this.run(key, reset).finally(() => {
      if (this.running.get(key)?.promise === promise) this.running.delete(key);
    });
    this.running.set(key, { promise, session: currentSyncSession() });
    return promise;
  }

  /** Settles once every pull of the current sync session running now has ended, whether or not it failed. */
  async settled(): Promise<void> {
    const session = currentSyncSession();
    const running = [...this.running.values()].filter((pull) => pull.session === session).map((pull) => pull.promise);
    await Promise.allSettled(running);
  }
}
