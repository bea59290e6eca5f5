/** Cells of an e-mailed code. */
export const CODE_LENGTH = 6;

/** The pause between an accepted code (shown as such) and moving on. */
export const CODE_SUCCESS_DELAY_MS = 600;

/** The code the cells report as a number, as text again: a code may begin with zeros. */
export function codeText(code: number): string {
  return String(code).padStart(CODE_LENGTH, '0');
}
