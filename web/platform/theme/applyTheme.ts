import { PALETTE_KEYS, palettes, themeVariable, type ColorScheme } from './palettes';

/**
 * Sets every property of the scheme's palette on the root element's inline style, and the
 * scheme itself, so the engine's own parts (scrollbars, date pickers) match it.
 */
export function applyTheme(scheme: ColorScheme): void {
  const palette = palettes[scheme];
  const style = document.documentElement.style;
  for (const key of PALETTE_KEYS) style.setProperty(themeVariable(key), palette[key]);
  style.setProperty('color-scheme', scheme);
}
