/** Turns no-break spaces into plain spaces and drops zero-width spaces, which editors insert on their own. */
export function normalizeEditorText(text: string): string {
  return text.replace(/\u00A0/g, ' ').replace(/\u200B/g, '');
}
