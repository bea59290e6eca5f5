// @vitest-environment node
// The web view is Chromium 102. The build lowers CSS nesting for it, but nothing can lower
// the features below, so the style sheets must not use them. Its font engine draws COLRv0
// colour glyphs but leaves COLRv1 and SVG glyphs empty.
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

test('emoji faces that Chromium 102 would draw empty are offered only through tech(), which it skips', () => {
  const faces = readFileSync(join(WEB, 'styles', 'fonts.css'), 'utf8').match(/@font-face\s*{[^}]*}/g)!;
  const srcs = (family: string) => faces.filter((face) => face.includes(family)).map((face) => face.match(/src:[^;]*/g)!);
  const noto = srcs("'Noto Color Emoji'");
  expect(noto.length).toBeGreaterThan(1);
  expect(noto.every((list) => list.length === 1 && /tech\(color-(colrv1|svg)\)$/.test(list[0]))).toBe(true);
  expect(srcs("'Twemoji'")).toEqual([[expect.not.stringContaining('tech(')]]);
});
