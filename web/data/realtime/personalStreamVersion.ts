import { decimalToBigInt } from '../records/ids';
import { DispatchStreamType, type DispatchEvent } from './dispatchEvent';
import { personalDispatchHandlers } from './personalDispatchHandlers';

// The last accepted version of the personal stream; none until the first versioned event.
let lastPersonalStreamVersion: bigint | undefined;

/** The next versioned personal event only sets the baseline again. */
export function forgetPersonalStreamVersion(): void {
  lastPersonalStreamVersion = undefined;
}

/**
 * Whether a personal envelope is to be processed: an old or repeated version is dropped; a
 * skipped version is reported as a gap (the event itself still counts).
 */
export function checkPersonalStreamVersion(envelope: DispatchEvent): boolean {
  if (envelope.streamType !== DispatchStreamType.DISPATCH_STREAM_TYPE_PERSONAL || envelope.streamVersion === undefined) return true;
  const version = decimalToBigInt(envelope.streamVersion);
  // Unreadable or non-positive versions never block an event and are never recorded.
  if (version === null || version <= 0n) return true;
  const last = lastPersonalStreamVersion;
  if (last !== undefined && version <= last) return false;
  if (last !== undefined && version > last + 1n) {
    console.warn('personal stream_version gap detected', { from: last.toString(), to: version.toString() });
    personalDispatchHandlers().onPersonalGap?.();
  }
  lastPersonalStreamVersion = version;
  return true;
}
