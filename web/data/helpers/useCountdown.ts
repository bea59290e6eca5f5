import { useCallback, useEffect, useState } from 'react';

/** How long a new code cannot be asked for after one was sent. */
export const RESEND_COOLDOWN_SECONDS = 120;

function formatSeconds(seconds: number): string {
  return `${Math.floor(seconds / 60)}:${String(seconds % 60).padStart(2, '0')}`;
}

/** A seconds countdown shown as m:ss; `seconds` is null while none runs. */
export function useCountdown() {
  const [seconds, setSeconds] = useState<number | null>(null);

  useEffect(() => {
    if (seconds === null) return;
    // 0:00 shows for one render, then the countdown ends.
    if (seconds <= 0) {
      setSeconds(null);
      return;
    }
    const timer = setTimeout(() => setSeconds((left) => (left === null ? null : left - 1)), 1000);
    return () => clearTimeout(timer);
  }, [seconds]);

  const start = useCallback((from: number = RESEND_COOLDOWN_SECONDS) => setSeconds(from), []);

  return { seconds, formatted: seconds === null ? null : formatSeconds(seconds), start };
}
