import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { describe, expect, test } from 'vitest';
import { spriteSymbolFiles } from '../../../scripts/vite/spriteSymbols';

const spriteText = (file: string) => readFileSync(resolve(import.meta.dirname, '../../assets/sprites', file), 'utf8');
const parse = (text: string) => new DOMParser().parseFromString(text, 'image/svg+xml');

describe('the file of each sprite symbol', () => {
  test.each([
    ['controls.svg', 21],
    ['sprites.svg', 44],
    ['images.svg', 56],
  ])('%s: one hidden SVG document per symbol, holding that symbol as the sprite draws it, with its notices', (file, count) => {
    const sprite = spriteText(file);
    const symbols = [...parse(sprite).querySelectorAll('symbol')];
    const files = spriteSymbolFiles(sprite);
    expect(files.size).toBe(count);
    expect([...files.keys()]).toEqual(symbols.map((symbol) => symbol.id));
    for (const symbol of symbols) {
      const own = parse(files.get(symbol.id)!);
      expect(own.querySelector('parsererror')).toBeNull();
      expect(own.documentElement.getAttribute('style')).toBe('display: none;');
      expect([...own.querySelectorAll('symbol')].map((found) => found.outerHTML)).toEqual([symbol.outerHTML]);
      expect(files.get(symbol.id)).toContain(sprite.match(/<!--[\s\S]*?-->/)![0]);
    }
  });
});
