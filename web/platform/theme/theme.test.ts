import { fakeBridge } from '../testing/fakeBridge';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { applyTheme } from './applyTheme';
import { lightTheme, PALETTE_KEYS } from './palettes';
import { parseHexColor, syncWindowBackground } from './windowBackground';

const rootValue = (key: string) => document.documentElement.style.getPropertyValue(`--${key}`);

afterEach(() => {
  fakeBridge.reset();
  vi.restoreAllMocks();
});

describe('themes', () => {
  it('switching to light changes every colour and the native background', async () => {
    fakeBridge.handle('plugin:window|set_background_color', () => null);
    applyTheme('dark');
    applyTheme('light');
    const colours = PALETTE_KEYS.filter((key) => key !== 'font-emoji');
    expect(colours).toHaveLength(19);
    for (const key of colours) {
      expect(rootValue(key)).toBe(lightTheme[key]);
    }
    expect(document.documentElement.style.getPropertyValue('color-scheme')).toBe('light');
    await syncWindowBackground();
    expect(fakeBridge.callsOf('plugin:window|set_background_color')).toEqual([{ label: 'main', value: [244, 247, 250, 255] }]);
  });

  it.each(['dark', 'light'] as const)('the %s palette carries the style sheet\'s one emoji font list', (scheme) => {
    applyTheme(scheme);
    expect(rootValue('font-emoji')).toBe('var(--font-family-emoji)');
  });

  it('logs a refused background change', async () => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    applyTheme('dark');
    await syncWindowBackground();
    expect(log).toHaveBeenCalledWith('[ThemeSync] failed to set window background color', 'Command plugin:window|set_background_color not found');
  });

  it('leaves the window alone when the colour is not six hex digits', async () => {
    document.documentElement.style.setProperty('--bg-secondary', 'rgb(1, 2, 3)');
    await syncWindowBackground();
    expect(fakeBridge.calls).toEqual([]);
  });

  it.each([
    ['#262626', [38, 38, 38]],
    [' f4f7fa ', [244, 247, 250]],
    ['#F4F7FA', [244, 247, 250]],
    ['#fff', null],
    ['#2626266', null],
    ['', null],
  ])('parseHexColor(%j)', (text, rgb) => {
    expect(parseHexColor(text)).toEqual(rgb);
  });
});
