import { resolve } from 'node:path';
import { build, type Rollup } from 'vite';
import type { Page } from 'playwright-core';
import { spriteSymbols } from '../../scripts/vite/spriteSymbols';

/**
 * Bundles front-end modules from the sources for one test and loads them into the page
 * under `window[globalName]`, where they talk to the shell's real bridge. The style sheets
 * they import (a library build emits them beside the script, with their pictures and fonts
 * inlined) go into the page first. Nothing global is added to the shipped bundle.
 */
export async function loadProbe(page: Page, entry: string, globalName: string): Promise<void> {
  const [bundle] = (await build({
    configFile: false,
    logLevel: 'silent',
    // Libraries branch on it; the page has no `process`.
    define: { 'process.env.NODE_ENV': JSON.stringify('production') },
    // Under the test runner Vite thinks it builds for development; React's production
    // build has no development JSX factory.
    esbuild: { jsxDev: false },
    // The icons reference the symbol files the application's build embeds (same names).
    plugins: [spriteSymbols()],
    build: {
      lib: { entry: resolve(import.meta.dirname, '..', entry), formats: ['iife'], name: globalName },
      target: 'chrome102',
      cssTarget: 'chrome102',
      minify: false,
      write: false,
    },
  })) as Rollup.RollupOutput[];
  for (const file of bundle.output) {
    if (file.type === 'asset' && file.fileName.endsWith('.css')) await page.addStyleTag({ content: String(file.source) });
  }
  await page.evaluate(bundle.output[0].code);
}

/** Calls into a probe loaded with `loadProbe`, typed by its module: `call('name', ...args)`. */
export function probeCaller<Probe extends Record<string, (...args: any[]) => unknown>>(page: () => Page, globalName: string) {
  return <K extends keyof Probe & string>(name: K, ...args: Parameters<Probe[K]>): Promise<Awaited<ReturnType<Probe[K]>>> =>
    page().evaluate(([probe, call, params]) => (window as any)[probe][call](...params), [globalName, name, args] as const) as Promise<Awaited<ReturnType<Probe[K]>>>;
}
