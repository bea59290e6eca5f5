import { describe, expect, it } from 'vitest';
import { normalizeEditorText } from './editorText';
import { parseMessageContent, type MessageSegment } from './messageContentParser';
import { linkMarkup, textToMessageMarkup } from './messageMarkupWriter';
import { splitTextLinks } from './textLinks';

/** A small seeded generator (mulberry32), so that every run checks the same cases. */
function seededRandom(seed: number): () => number {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let value = state;
    value = Math.imul(value ^ (value >>> 15), value | 1);
    value ^= value + Math.imul(value ^ (value >>> 7), value | 61);
    return ((value ^ (value >>> 14)) >>> 0) / 4294967296;
  };
}

const TEXT_PARTS = [
  'a', 'Z', '1', '9', '12', '_', '-', '.', ',', '!', '?', ':', ';', ' ', '\n', '\t', '\u00A0', '\u200B',
  '\\', '[', ']', '(', ')', '<', '>', '@', '<@', '@everyone', 'я', 'é', '😀', '/',
  'example.com', 'www.', 'x.io/', 'http://', 'HTTPS://', 'mailto:',
];

function generate(random: () => number, parts: string[], maxParts: number): string {
  let text = '';
  const count = Math.floor(random() * (maxParts + 1));
  for (let i = 0; i < count; i += 1) text += parts[Math.floor(random() * parts.length)];
  return text;
}

function ownPieces(text: string): MessageSegment[] {
  return splitTextLinks(normalizeEditorText(text)).map((piece) =>
    piece.href === undefined
      ? { type: 'text', value: piece.value }
      : { type: 'link', label: piece.value, href: piece.href },
  );
}

const ADDRESS_BREAKERS: Record<string, string> = { '%20': ' ', '%09': '\t', '%0A': '\n', '%28': '(', '%29': ')' };

function decodeAddressBreakers(href: string): string {
  expect(href).not.toMatch(/[\s()]/);
  return href.replace(/%(?:20|09|0A|28|29)/g, (escape) => ADDRESS_BREAKERS[escape]);
}

describe('written content reads back as written', () => {
  it('plain text comes back as its own text and link pieces', () => {
    const random = seededRandom(0x5eed);
    for (let i = 0; i < 3000; i += 1) {
      const text = generate(random, TEXT_PARTS, 24);
      const read = parseMessageContent(textToMessageMarkup(text), { mentionEveryone: false });
      expect(read, JSON.stringify(text)).toEqual(ownPieces(text));
    }
  });

  it('an explicit link comes back as one link, whatever its label and address hold', () => {
    const random = seededRandom(0xc0ffee);
    const labelParts = TEXT_PARTS.filter((part) => part !== '\u00A0' && part !== '\u200B');
    const addressParts = ['a', '/', '?', '=', '&', ']', '[', '(', ')', ' ', '\t', '\n', '\\', '<@1>', '%', 'я'];
    for (let i = 0; i < 3000; i += 1) {
      const label = `x${generate(random, labelParts, 12)}`;
      const href = `https://a.io/${generate(random, addressParts, 12)}`;
      const [link, ...rest] = parseMessageContent(linkMarkup(label, href), { mentionEveryone: true });
      expect(rest).toEqual([]);
      expect(link).toMatchObject({ type: 'link', label });
      expect(decodeAddressBreakers((link as { href: string }).href)).toBe(href);
    }
  });
});
