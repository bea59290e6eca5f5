#!/usr/bin/env node
// Writes web/styles/fonts.css, the @font-face rules of the interface and emoji fonts, from
// the font packages' own style sheets (their files and unicode ranges), WOFF2 only.
//   node scripts/generate-font-faces.mjs
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const require = createRequire(import.meta.url);
const out = join(dirname(fileURLToPath(import.meta.url)), '..', 'web', 'styles', 'fonts.css');

// The faces of one package style sheet: the package path of each WOFF2 file and its range.
function packageFaces(pkg, sheet) {
  const css = readFileSync(require.resolve(`${pkg}/${sheet}`), 'utf8');
  return [...css.matchAll(/@font-face\s*{([^}]*)}/g)].map(([, body]) => {
    const file = /url\(\.\/(files\/[^)]+\.woff2)\)/.exec(body)?.[1];
    if (!file) throw new Error(`${pkg}/${sheet}: a face without a WOFF2 file`);
    const range = /unicode-range:\s*([^;]+);/.exec(body)?.[1].trim();
    return { url: `${pkg}/${file}`, range };
  });
}

function fontFace({ family, weight, source, range }) {
  return [
    '@font-face {',
    `  font-family: ${family};`,
    '  font-style: normal;',
    `  font-weight: ${weight};`,
    '  font-display: swap;',
    `  src: ${source};`,
    ...(range ? [`  unicode-range: ${range.replace(/,\s*/g, ', ')};`] : []),
    '}',
  ].join('\n');
}

const woff2 = (url) => `url('${url}') format('woff2')`;

const plex = [400, 500].flatMap((weight) =>
  packageFaces('@fontsource/ibm-plex-sans', `${weight}.css`).map(({ url, range }) =>
    fontFace({ family: "'IBM Plex Sans'", weight, source: woff2(url), range }),
  ),
);

// The code points of emoji, which the emoji face covers.
const EMOJI_RANGE =
  'U+23, U+2A, U+30-39, U+A9, U+AE, U+200D, U+203C, U+2049, U+20E3, U+2122, U+2139, U+2194-21AA, ' +
  'U+231A-231B, U+2328, U+23CF-23FA, U+24C2, U+25AA-25FE, U+2600-27BF, U+2934-2935, U+2B05-2B07, ' +
  'U+2B1B-2B1C, U+2B50, U+2B55, U+3030, U+303D, U+3297, U+3299, U+FE0F, U+1F000-1FAFF, U+E0020-E007F';

// Twemoji in COLRv0, which every engine with colour fonts draws, Chromium 102 in QtWebEngine
// 6.4 included (it draws COLRv1 and SVG glyphs empty, so colour fonts of those kinds would be
// dead weight). Its artwork is licensed CC BY 4.0 (credit Twemoji).
const twemoji = fontFace({
  family: "'Twemoji'",
  weight: 400,
  source: woff2('twemoji-colr-font/twemoji.woff2'),
  range: EMOJI_RANGE,
});

const faces = [...plex, twemoji];
writeFileSync(out, ['/* Made by scripts/generate-font-faces.mjs from the font packages; do not edit. */', ...faces, ''].join('\n\n'));
console.log(`web/styles/fonts.css: ${faces.length} faces`);
