import { mkdirSync } from 'node:fs';
import type { Page } from 'playwright-core';
import { palettes, PALETTE_KEYS, themeVariable } from '../../web/platform/theme/palettes';

/** Saves the page in the dark and then the light palette as artifacts/e2e/<name>-<theme>.png. */
export async function themeScreenshots(page: Page, name: string): Promise<void> {
  mkdirSync('artifacts/e2e', { recursive: true });
  for (const theme of ['dark', 'light'] as const) {
    await page.evaluate(
      ({ entries, theme }) => {
        for (const [variable, value] of entries) document.documentElement.style.setProperty(variable, value);
        document.documentElement.style.setProperty('color-scheme', theme);
      },
      { entries: PALETTE_KEYS.map((key) => [themeVariable(key), palettes[theme][key]] as const), theme },
    );
    await page.evaluate(() => new Promise((painted) => requestAnimationFrame(() => requestAnimationFrame(painted))));
    await page.screenshot({ path: `artifacts/e2e/${name}-${theme}.png` });
  }
}
