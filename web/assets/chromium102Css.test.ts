// @vitest-environment node
// The web view is Chromium 102. The build lowers CSS nesting for it, but nothing can lower
// these, so the style sheets must not use them.
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { expect, test } from 'vitest';

const WEB = resolve(dirname(fileURLToPath(import.meta.url)), '..');

const UNSUPPORTED: [string, RegExp][] = [
  [':has() (Chromium 105)', /:has\(/],
  ['container queries (Chromium 105)', /@container\b|\bcontainer-(type|name)\s*:/],
  ['color-mix() (Chromium 111)', /color-mix\(/],
  ['small, large and dynamic viewport units (Chromium 108)', /\d(dvh|svh|lvh|dvw|svw|lvw|dvmin|dvmax)\b/],
  ['subgrid (Chromium 117)', /\bsubgrid\b/],
  ['@scope (Chromium 118)', /@scope\b/],
  ['relative colours (Chromium 119)', /\b(rgb|hsl|oklch|lab|lch)\(\s*from\b/],
];

function styleSources(dir: string): string[] {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) return name === 'dist' || name === 'node_modules' ? [] : styleSources(path);
    return /\.(css|html)$/.test(name) ? [path] : [];
  });
}

test('the style sheets use only what Chromium 102 understands', () => {
  const found = styleSources(WEB).flatMap((file) => {
    const text = readFileSync(file, 'utf8').replace(/\/\*[\s\S]*?\*\//g, '');
    return UNSUPPORTED.filter(([, pattern]) => pattern.test(text)).map(([what]) => `${relative(WEB, file)}: ${what}`);
  });
  expect(found).toEqual([]);
});
