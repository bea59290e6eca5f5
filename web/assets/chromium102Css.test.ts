// @vitest-environment node
// The web view is Chromium 102. The build lowers CSS nesting for it, but nothing can lower
// the features below, so the style sheets must not use them. Its font engine draws COLRv0
// colour glyphs but leaves COLRv1 and SVG glyphs empty: only faces it draws are shipped.
import { readFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { expect, test } from 'vitest';
import { WEB_ROOT as WEB, webSourceFiles } from './webSourceFiles.testing';

const UNSUPPORTED: [string, RegExp][] = [
  [':has() (Chromium 105)', /:has\(/],
  ['container queries (Chromium 105)', /@container\b|\bcontainer-(type|name)\s*:/],
  ['color-mix() (Chromium 111)', /color-mix\(/],
  ['small, large and dynamic viewport units (Chromium 108)', /\d(dvh|svh|lvh|dvw|svw|lvw|dvmin|dvmax)\b/],
  ['subgrid (Chromium 117)', /\bsubgrid\b/],
  ['@scope (Chromium 118)', /@scope\b/],
  ['relative colours (Chromium 119)', /\b(rgb|hsl|oklch|lab|lch)\(\s*from\b/],
];

test('the style sheets use only what Chromium 102 understands', () => {
  const found = webSourceFiles(/\.(css|html)$/).flatMap((file) => {
    const text = readFileSync(file, 'utf8').replace(/\/\*[\s\S]*?\*\//g, '');
    return UNSUPPORTED.filter(([, pattern]) => pattern.test(text)).map(([what]) => `${relative(WEB, file)}: ${what}`);
  });
  expect(found).toEqual([]);
});

test('the emoji face is the COLRv0 Twemoji, the one face of both font lists', () => {
  const fonts = readFileSync(join(WEB, 'styles', 'fonts.css'), 'utf8');
  const families = new Set([...fonts.matchAll(/font-family: '([^']+)'/g)].map(([, family]) => family));
  expect([...families]).toEqual(['IBM Plex Sans', 'Twemoji']);
  expect(fonts).not.toMatch(/tech\(/);

  const global = readFileSync(join(WEB, 'styles', 'global.css'), 'utf8');
  const list = (name: string) => new RegExp(`--${name}:\\s*([^;]+);`).exec(global)![1].replace(/\s+/g, ' ');
  expect(list('font-family-emoji')).toBe("'Twemoji', 'Apple Color Emoji', 'Segoe UI Emoji', sans-serif");
  expect(list('font-family-text')).toMatch(/^'IBM Plex Sans', 'Twemoji', system-ui/);
});
