import { isInDesktopShell } from '../bridge/platform';
import { currentAppWindow, type Rgb } from '../facilities/appWindow';
import { themeVariable } from './palettes';

const HEX_COLOR = /^#?([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})$/i;

/** Red, green and blue of a six-digit hexadecimal colour ("#262626" or "262626"), or null. */
export function parseHexColor(text: string): Rgb | null {
  const match = HEX_COLOR.exec(text.trim());
  if (!match) return null;
  return [parseInt(match[1]!, 16), parseInt(match[2]!, 16), parseInt(match[3]!, 16)];
}

/**
 * Gives the native window the palette's secondary background, the colour seen while the
 * web view repaints or resizes. Any other form of the value leaves the window unchanged.
 */
export async function syncWindowBackground(): Promise<void> {
  if (!isInDesktopShell) return;
  const value = getComputedStyle(document.documentElement).getPropertyValue(themeVariable('bg-secondary'));
  const rgb = parseHexColor(value);
  if (!rgb) return;
  try {
    await currentAppWindow.setBackgroundColor(rgb);
  } catch (error) {
    console.error('[ThemeSync] failed to set window background color', error);
  }
}
