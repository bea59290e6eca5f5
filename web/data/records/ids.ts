const DECIMAL = /^\d+$/;

/** An id or other 64-bit decimal text as an integer; null when it is not one. */
export function decimalToBigInt(text: string | null | undefined): bigint | null {
  return text != null && DECIMAL.test(text) ? BigInt(text) : null;
}

/**
 * Orders decimal ids as the integers they are ("9" before "10"). Ids that are not decimal
 * come after every decimal one, among themselves in text order.
 */
export function compareIds(a: string, b: string): number {
  const x = decimalToBigInt(a);
  const y = decimalToBigInt(b);
  if (x !== null && y !== null) return x < y ? -1 : x > y ? 1 : 0;
  if (x !== null) return -1;
  if (y !== null) return 1;
  return a < b ? -1 : a > b ? 1 : 0;
}
