import { DispatchEvent } from './dispatchEvent';

/** Publication data (JSON text or object) as an envelope; null, logged with `failureLine`, when it cannot be read. */
export function parseDispatchEvent(data: unknown, failureLine = 'failed to parse dispatch event'): DispatchEvent | null {
  try {
    const value: unknown = typeof data === 'string' ? JSON.parse(data) : data;
    return DispatchEvent.fromJSON(value ?? {});
  } catch (error) {
    console.error(failureLine, error);
    return null;
  }
}
