const CONTROL_SELECTOR = 'a, button, input, select, textarea, label, [role="button"], [role="link"], [role="checkbox"]';

/** A click on a row's own control (or inside one) belongs to that control, not to the row. */
export function isRowControlClick(target: EventTarget | null, row: Element): boolean {
  if (!(target instanceof Element)) return false;
  const control = target.closest(CONTROL_SELECTOR);
  return control !== null && row.contains(control);
}
