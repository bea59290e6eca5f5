// The level shown by the microphone tests: measured from an analyser's time-domain bytes and
// smoothed so that it rises fast and falls slowly.

const RISE = 0.85;
const FALL = 0.12;

/** RMS of time-domain bytes, each byte b standing for (b - 128) / 128. */
export function byteRms(bytes: Uint8Array): number {
  if (bytes.length === 0) return 0;
  let sum = 0;
  for (const byte of bytes) {
    const sample = (byte - 128) / 128;
    sum += sample * sample;
  }
  return Math.sqrt(sum / bytes.length);
}

/** The level the meter moves towards: 4 x RMS, at most 1. */
export const meterTarget = (bytes: Uint8Array): number => Math.min(1, 4 * byteRms(bytes));

/** One animation frame of the meter: towards the target by 0.85 of the gap rising, 0.12 falling. */
export const smoothLevel = (shown: number, target: number): number => shown + (target - shown) * (target > shown ? RISE : FALL);

/** The recorder's waveform level of a frame: round(RMS x 500), at most 100. */
export const waveformLevel = (bytes: Uint8Array): number => Math.min(100, Math.round(byteRms(bytes) * 500));

const MAX_BARS = 100;
const MIN_BAR_PERCENT = 6;

/** Levels reduced to at most 100 bars, each the maximum of its span, as heights in percent (at least 6). */
export function waveformBars(levels: readonly number[]): number[] {
  if (levels.length <= MAX_BARS) return levels.map((level) => Math.max(MIN_BAR_PERCENT, level));
  const span = levels.length / MAX_BARS;
  return Array.from({ length: MAX_BARS }, (_, i) => {
    const from = Math.floor(i * span);
    const to = Math.max(from + 1, Math.floor((i + 1) * span));
    return Math.max(MIN_BAR_PERCENT, ...levels.slice(from, to));
  });
}
