// Every symbol of the three icon sprites is also shipped as a small SVG file of its own, and the
// icons reference that file. The web view keys an external <use> reference on the app's scheme by
// its whole address, fragment included, so a reference into a sprite file fetches and parses the
// whole sprite once per symbol: some 2 ms each, 15 of them in the first signed-in frame, 56 when
// the icon catalogue opens, each kept as a document of its own. A symbol's own file is still one
// fetch per symbol, but of a few hundred bytes. The sprite files themselves stay in the output.
// The module "virtual:sprite-symbols" gives the built files' addresses by symbol id; the
// development server and the unit tests get none, and the icons use the sprite files there.
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import type { Plugin } from 'vite';

const MODULE_ID = 'virtual:sprite-symbols';
const RESOLVED_ID = `\0${MODULE_ID}`;

/** Output name prefix -> sprite file. */
const SPRITE_FILES: Readonly<Record<string, string>> = {
  controls: resolve(import.meta.dirname, '../../web/assets/sprites/controls.svg'),
  icons: resolve(import.meta.dirname, '../../web/assets/sprites/sprites.svg'),
  images: resolve(import.meta.dirname, '../../web/assets/sprites/images.svg'),
};

const SYMBOL = /<symbol\s+id="([^"]+)"[\s\S]*?<\/symbol>/g;

/** The files a sprite splits into: symbol id -> SVG text, each with the sprite's notices. */
export function spriteSymbolFiles(sprite: string): Map<string, string> {
  const notices = sprite.match(/<!--[\s\S]*?-->/g)?.join('\n') ?? '';
  const files = new Map<string, string>();
  for (const [symbol, id] of sprite.matchAll(SYMBOL)) {
    files.set(id, `<svg xmlns="http://www.w3.org/2000/svg" style="display: none;">\n${notices}\n<defs>\n${symbol}\n</defs>\n</svg>\n`);
  }
  return files;
}

export function spriteSymbols(): Plugin {
  let building = false;
  return {
    name: 'vorn:sprite-symbols',
    configResolved(config) {
      building = config.command === 'build';
    },
    resolveId(id) {
      return id === MODULE_ID ? RESOLVED_ID : undefined;
    },
    load(id) {
      if (id !== RESOLVED_ID) return undefined;
      const urls: Record<string, string> = {};
      if (building) {
        for (const [prefix, path] of Object.entries(SPRITE_FILES)) {
          this.addWatchFile(path);
          for (const [symbolId, source] of spriteSymbolFiles(readFileSync(path, 'utf8'))) {
            const hash = createHash('sha256').update(source).digest('base64url').slice(0, 8);
            const fileName = `assets/${prefix}-${symbolId.split('/').pop()}-${hash}.svg`;
            this.emitFile({ type: 'asset', fileName, source });
            urls[symbolId] = `/${fileName}`;
          }
        }
      }
      return `export const SYMBOL_URLS = ${JSON.stringify(urls)};`;
    },
  };
}
