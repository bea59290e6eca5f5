/** Delay before the picker opens, so the click that asked for it has finished. */
export const NATIVE_PICKER_DELAY_MS = 100;

/** Opens a date or time input's own picker where the engine offers one, else focuses and clicks it. */
export function openNativePicker(input: HTMLInputElement | null): void {
  if (!input) return;
  if (typeof input.showPicker === 'function') {
    setTimeout(() => {
      try {
        input.showPicker();
      } catch {
        // A detached or disabled input refuses; nothing to open then.
      }
    }, NATIVE_PICKER_DELAY_MS);
    return;
  }
  input.focus();
  input.click();
}
