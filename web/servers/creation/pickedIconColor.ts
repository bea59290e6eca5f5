/**
 * The colour to use for an icon just picked: when the picker reports the colour already shown,
 * the colour last used with that icon (if any) comes back; otherwise the reported one.
 */
export function colorForPickedIcon(remembered: ReadonlyMap<string, string>, iconId: string, reported: string, current: string): string {
  if (reported === current) return remembered.get(iconId) ?? reported;
  return reported;
}
