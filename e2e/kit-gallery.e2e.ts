import { execFile } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { resolve } from 'node:path';
import { promisify } from 'node:util';
import { beforeAll, expect, test } from 'vitest';
import { palettes } from '../web/platform/theme/palettes';
import { appForBlock } from './support/appForBlock';
import { fontsLoaded } from './support/fontsLoaded';
import { shownWindowOf } from './support/appWindow';
import { loadProbe } from './support/pageProbe';
import { settledRect } from './support/settledRect';
import { waitFor } from './support/waitFor';

const PROBE = 'vornKitGalleryProbe';
const ARTIFACTS = resolve(import.meta.dirname, '../artifacts/e2e');
// The kit's distance from the viewport's edges, and a floating part's default gap to its trigger.
const MARGIN = 8;
const OFFSET = 8;
const run = promisify(execFile);

const app = appForBlock();
let windowId: string;
beforeAll(async () => {
  windowId = await shownWindowOf(app());
  await loadProbe(app().page, 'kitGalleryProbe.tsx', PROBE);
  mkdirSync(ARTIFACTS, { recursive: true });
});

function probeCall(method: 'mount' | 'mountAtEdges', ...args: unknown[]): Promise<void> {
  return app().page.evaluate(([name, method, args]) => (window as any)[name][method](...args), [PROBE, method, args] as const);
}

function cssRgb(hex: string): string {
  const [r, g, b] = [1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16));
  return `rgb(${r}, ${g}, ${b})`;
}

test.each(['dark', 'light'] as const)('the gallery in the %s theme', async (theme) => {
  await probeCall('mount', theme);
  await app().page.locator('[data-gallery-section="loaders"]').waitFor();
  // An icon draws once its sprite file has loaded: the referenced symbol then has a size.
  await waitFor('the sprite icons', () =>
    app().page.evaluate(() => {
      const uses = [...document.querySelectorAll<SVGUseElement>('[data-gallery-section="icons"] use')];
      return uses.length > 0 && uses.every((use) => use.getBBox().width > 0);
    }),
  );
  await fontsLoaded(app().page);
  const colours = await app().page.evaluate(async () => {
    await new Promise((painted) => requestAnimationFrame(() => requestAnimationFrame(painted)));
    const style = (selector: string) => getComputedStyle(document.querySelector(selector)!);
    return { page: style('.KitGallery').backgroundColor, text: style('.KitGallery').color, section: style('.KitGallery-section').backgroundColor };
  });
  const palette = palettes[theme];
  expect(colours).toEqual({ page: cssRgb(palette['bg-primary']), text: cssRgb(palette['text-primary']), section: cssRgb(palette['bg-secondary']) });
  await run('import', ['-window', windowId, resolve(ARTIFACTS, `kit-gallery-${theme}.png`)]);
});

test('near the viewport edges the select list opens upwards and the popover moves left', async () => {
  await probeCall('mountAtEdges');
  // Placement measures the text: it must be drawn in the embedded fonts, not a fallback's.
  await app().page.locator('#edge-select').waitFor();
  await fontsLoaded(app().page);
  // Lists and popovers scale in when they open: their boxes are measured at rest.
  const rectOf = (selector: string) => settledRect(app().page.locator(selector));
  const viewportWidth = await app().page.evaluate(() => document.documentElement.clientWidth);

  await app().page.click('#edge-select');
  const list = await rectOf('#edge-select-listbox[data-measured]');
  const select = await rectOf('#edge-select');
  // The trigger sits in the bottom-left corner: the list goes above it, kept 8 px from the left.
  expect(list.bottom).toBeCloseTo(select.top - OFFSET);
  expect(list.top).toBeGreaterThanOrEqual(MARGIN);
  expect(list.left).toBeCloseTo(MARGIN);

  await app().page.click('[data-edge="popover-trigger"]');
  const panel = await rectOf('[role="dialog"][data-measured]');
  const anchor = await rectOf('[data-edge="popover-trigger"]');
  expect(panel.top).toBeCloseTo(anchor.bottom + OFFSET);
  expect(panel.left).toBeLessThan(anchor.left);
  expect(panel.right).toBeCloseTo(viewportWidth - MARGIN);
});
