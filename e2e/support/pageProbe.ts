import { resolve } from 'node:path';
import { build, type Rollup } from 'vite';
import type { Page } from 'playwright-core';

/**
 * Bundles front-end modules from the sources for one test and loads them into the page
 * under `window[globalName]`, where they talk to the shell's real bridge. Nothing global is
 * added to the shipped bundle.
 */
export async function loadProbe(page: Page, entry: string, globalName: string): Promise<void> {
  const output = (await build({
    configFile: false,
    logLevel: 'silent',
    // Libraries branch on it; the page has no `process`.
    define: { 'process.env.NODE_ENV': JSON.stringify('production') },
    build: {
      lib: { entry: resolve(import.meta.dirname, '..', entry), formats: ['iife'], name: globalName },
      target: 'chrome102',
      minify: false,
      write: false,
    },
  })) as Rollup.RollupOutput[];
  await page.evaluate(output[0].output[0].code);
}
