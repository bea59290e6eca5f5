import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { bootWaves } from '../../scripts/vite/bootWaves';
import { BOOT_OVERLAY_REMOVE_DELAY_MS, hideBootTitleBar, removeBootOverlay } from '../app/bootOverlay';
import { WAVE_PATHS } from './wavePaths';

const source = readFileSync(join(dirname(fileURLToPath(import.meta.url)), '..', 'index.html'), 'utf8');

// index.html as the build writes it: the wave curves filled in by the boot-waves plugin.
function builtPage(): Document {
  const hook = bootWaves().transformIndexHtml as { handler: (html: string) => string };
  return new DOMParser().parseFromString(hook.handler(source), 'text/html');
}

describe('the page', () => {
  const page = builtPage();

  test('is the English "Client" page with the viewport setting, the style sheet and the module script', () => {
    expect(page.documentElement.lang).toBe('en');
    expect(page.title).toBe('Client');
    expect(page.querySelector('meta[name=viewport]')?.getAttribute('content')).toBe('width=device-width, initial-scale=1.0');
    expect(page.querySelector('link[rel=stylesheet]')?.getAttribute('href')).toBe('/styles/global.css');
    expect([...page.querySelectorAll('script[type=module]')].map((s) => s.getAttribute('src'))).toEqual([
      '/app/polyfills.ts',
      '/app/main.tsx',
    ]);
  });

  test('has the empty root and, after it, the overlay with a draggable title bar and three inert controls', () => {
    const root = page.getElementById('root')!;
    expect(root.childNodes).toHaveLength(0);
    expect(root.nextElementSibling?.id).toBe('boot-overlay');
    const titleBar = page.querySelector('#boot-overlay > .boot-titlebar')!;
    expect(titleBar.querySelector('.boot-drag')?.hasAttribute('data-window-drag-region')).toBe(true);
    const controls = [...titleBar.querySelectorAll('.boot-control svg')];
    expect(controls.map((svg) => svg.getAttribute('aria-label'))).toEqual(['min', 'maximize', 'closeapp']);
    expect(controls.every((svg) => svg.getAttribute('width') === '20' && svg.getAttribute('height') === '20')).toBe(true);
    expect(titleBar.querySelector('[onclick], button, a')).toBeNull();
  });

  test('draws the three waves of the shared table in a 96 x 24 drawing', () => {
    const art = page.querySelector('#boot-overlay .boot-body svg')!;
    expect(art.getAttribute('viewBox')).toBe('0 0 96 24');
    expect(art.getAttribute('preserveAspectRatio')).toBe('none');
    const waves = [...art.querySelectorAll('path.boot-wave')];
    expect(waves.map((path) => path.getAttribute('d'))).toEqual(WAVE_PATHS.map((wave) => wave.d));
    expect(waves.map((path) => path.getAttribute('style'))).toEqual(['animation-duration: 6s', 'animation-duration: 7.5s', 'animation-duration: 9s']);
    expect(waves.map((path) => path.getAttribute('stroke-width'))).toEqual(['2', '1.4', '1']);
  });

  test('lies above the application, lets pointer events through but on its title bar, and fades in 0.35 s', () => {
    const style = page.querySelector('style')!.textContent!.replace(/\s+/g, ' ');
    expect(style).toMatch(/#boot-overlay \{[^}]*z-index: 10;[^}]*pointer-events: none;[^}]*transition: opacity 0\.35s ease;/);
    expect(style).toMatch(/\.boot-titlebar \{[^}]*pointer-events: auto;/);
    expect(style).toMatch(/body \{ background-color: #1a1a1a; \}/);
  });
});

describe('removing the boot overlay', () => {
  beforeEach(() => {
    vi.useFakeTimers();
    document.body.innerHTML = '<div id="root"></div><div id="boot-overlay"><div class="boot-titlebar"></div></div>';
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  test('fades it out, then takes it out of the document', () => {
    removeBootOverlay();
    const overlay = document.getElementById('boot-overlay')!;
    expect(overlay.style.opacity).toBe('0');
    vi.advanceTimersByTime(BOOT_OVERLAY_REMOVE_DELAY_MS - 1);
    expect(overlay.isConnected).toBe(true);
    vi.advanceTimersByTime(1);
    expect(overlay.isConnected).toBe(false);
    expect(document.getElementById('root')).not.toBeNull();
  });

  test('does nothing once the overlay is gone', () => {
    document.getElementById('boot-overlay')!.remove();
    expect(() => {
      removeBootOverlay();
      hideBootTitleBar();
      vi.runAllTimers();
    }).not.toThrow();
  });

  test('hiding the title bar lets the live one under it take the pointer', () => {
    hideBootTitleBar();
    expect(document.querySelector<HTMLElement>('.boot-titlebar')!.style.visibility).toBe('hidden');
  });
});
