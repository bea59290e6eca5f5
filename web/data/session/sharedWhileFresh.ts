/**
 * How long a settled answer about the session may stand in for a new question. The loaders of
 * one navigation, and of the redirects that follow it, ask who is signed in several times over;
 * they fit in this window even on a busy machine. A sign-in or sign-out does not wait for it:
 * it forgets the answers.
 */
export const SESSION_ANSWER_FRESH_MS = 10_000;

export interface SharedAnswer<T> {
  /** The answer being asked for, or one settled less than the fresh time ago; else asks anew. */
  get: () => Promise<T>;
  /** The next `get` asks anew. */
  forget: () => void;
}

/** One question to the back end whose answer the callers share while it is fresh. */
export function sharedWhileFresh<T>(ask: () => Promise<T>, freshMs = SESSION_ANSWER_FRESH_MS): SharedAnswer<T> {
  let current: { answer: Promise<T>; settledAt: number | null } | null = null;

  const isFresh = (entry: NonNullable<typeof current>) => entry.settledAt === null || Date.now() - entry.settledAt < freshMs;

  return {
    get() {
      if (current && isFresh(current)) return current.answer;
      const entry: NonNullable<typeof current> = { answer: ask(), settledAt: null };
      const settle = () => void (entry.settledAt = Date.now());
      entry.answer.then(settle, settle);
      current = entry;
      return entry.answer;
    },
    forget() {
      current = null;
    },
  };
}
