import type { HeaderPair } from '../platform/bridge/records';

const positive = (value: unknown): number | undefined =>
  typeof value === 'number' && Number.isFinite(value) && value > 0 ? value : undefined;

function retryAfterInBody(body: string): number | undefined {
  try {
    const parsed = JSON.parse(body) as { error?: { retry_after_seconds?: unknown } } | null;
    return positive(parsed?.error?.retry_after_seconds);
  } catch {
    return undefined;
  }
}

/** The wait a rate-limited reply names: its Retry-After header in seconds, else the body's `error.retry_after_seconds`. */
export function retryAfterSeconds(headers: readonly HeaderPair[] = [], body?: string): number | undefined {
  const header = headers.find(([name]) => name.toLowerCase() === 'retry-after');
  // A date, like any other text that is not a number, gives no wait.
  const fromHeader = header && header[1] !== '' ? positive(Number(header[1])) : undefined;
  if (fromHeader !== undefined) return fromHeader;
  return body ? retryAfterInBody(body) : undefined;
}

/** "m:ss", whole seconds rounded up. */
export function formatRetryAfter(seconds: number): string {
  const whole = Math.ceil(seconds);
  const total = whole > 0 ? whole : 0;
  return `${Math.floor(total / 60)}:${String(total % 60).padStart(2, '0')}`;
}
