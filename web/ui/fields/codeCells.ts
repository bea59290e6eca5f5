/** The cells of a one-time code, filled from a text: character i, or "" past its end. */
export function cellsFromValue(value: string, length: number): string[] {
  return Array.from({ length }, (_, i) => value.charAt(i));
}

/** The code a complete row of digits stands for (leading zeros are lost), else null. */
export function codeFromCells(cells: readonly string[]): number | null {
  if (cells.length === 0 || !cells.every((cell) => /^\d$/.test(cell))) return null;
  return Number.parseInt(cells.join(''), 10);
}

export function onlyDigits(text: string): string {
  return text.replace(/\D/g, '');
}
