type NumberLike = number | string | readonly string[] | undefined;

function finiteOr(value: NumberLike, fallback: number): number {
  const number = Number(value);
  return value === undefined || value === '' || !Number.isFinite(number) ? fallback : number;
}

/** How much of a range track is filled, in percent (0..100). */
export function rangeFillPercent(min: NumberLike, max: NumberLike, value: NumberLike, defaultValue: NumberLike): number {
  const low = finiteOr(min, 0);
  const high = finiteOr(max, 100);
  const current = Number(value ?? defaultValue ?? low);
  const span = high - low;
  if (!Number.isFinite(current) || !(span > 0)) return 0;
  return Math.min(100, Math.max(0, ((current - low) / span) * 100));
}
