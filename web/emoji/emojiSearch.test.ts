import { describe, expect, test } from 'vitest';
import type { EmojiDataset, EmojiRecord } from './emojiDataset';
import { EMOJI_DATASET } from './emojiDataset.generated';
import { normalizeSearchText, searchEmojis, tokenizeEmojiQuery } from './emojiSearch';

/** A small catalogue: its prefix lists built the way the generator builds them. */
function fixture(records: Omit<EmojiRecord, 'g'>[]): EmojiDataset {
  const search: Record<string, number[]> = {};
  const byChar: Record<string, number> = {};
  records.forEach((record, index) => {
    byChar[record.c] = index;
    for (const keyword of record.k) {
      for (const key of new Set([keyword[0], keyword.slice(0, 2)])) {
        search[key] ??= [];
        if (!search[key].includes(index)) search[key].push(index);
      }
    }
  });
  return {
    version: '15.1',
    locales: ['ru', 'en'],
    groups: [{ id: 'all', title: ['Все', 'All'], icon: '😀', range: [0, records.length] }],
    emojis: records.map((record) => ({ ...record, g: 0 })),
    byChar,
    search,
  };
}

const catalogue = fixture([
  { c: '🐱', n: ['Кошка', 'Cat'], k: ['cat', 'кошка', 'pet', 'catfish'] },
  { c: '🐈', n: ['Кот', 'Cat walking'], k: ['cat', 'walking', 'кот'] },
  { c: '🐟', n: ['Рыба', 'Fish'], k: ['fish', 'рыба'] },
  { c: '🐡', n: ['Рыба-фугу', 'Blowfish'], k: ['blowfish', 'рыба', 'фугу', 'catfish-like'] },
  { c: '🌲', n: ['Ёлка', 'Evergreen tree'], k: ['evergreen', 'tree', 'елка'] },
  { c: '🎄', n: ['Новогодняя ёлка', 'Christmas tree'], k: ['christmas', 'tree', 'новогодняя', 'елка'] },
]);
const chars = (indexes: number[]) => indexes.map((index) => catalogue.emojis[index].c).join(' ');

describe('normalizing and cutting a query', () => {
  test.each([
    ['Grinning Face', 'grinningface'],
    ['Ёлка', 'елка'],
    ['Санта-Клаус', 'санта-клаус'],
    ['+1!', '+1'],
    ['«жест»', 'жест'],
  ])('normalizeSearchText(%j) is %j', (text, normalized) => {
    expect(normalizeSearchText(text)).toBe(normalized);
  });

  test.each([
    ['thumbs-up', ['thumbs', 'up']],
    ['  red,heart/ love|x_y — a – b.', ['red', 'heart', 'love', 'x', 'y', 'a', 'b']],
    [' , - ', []],
    ['❤️ 👍', []],
  ])('tokenizeEmojiQuery(%j)', (query, tokens) => {
    expect(tokenizeEmojiQuery(query)).toEqual(tokens);
  });
});

describe('ranking', () => {
  test.each([
    // name exact (0), name prefix (1: "catwalking"), keyword prefix only (3: "catfish-like")
    ['cat', '🐱 🐈 🐡'],
    ['Кот', '🐈'],
    // equal ranks keep catalogue order; a name alone never makes a match
    ['ко', '🐱 🐈'],
    ['catw', ''],
    ['walk', '🐈'],
    ['fish', '🐟'],
    ['рыба', '🐟 🐡'],
    // every token must match a keyword; the best rank of any token counts
    ['рыба фугу', '🐡'],
    ['cat pet', '🐱'],
    ['cat zzz', ''],
    ['ёлка', '🌲 🎄'],
    ['ЕЛКА', '🌲 🎄'],
    ['tree christmas', '🎄'],
    ['', ''],
    ['   ', ''],
    ['qq', ''],
  ])('%j answers %j', (query, expected) => {
    expect(chars(searchEmojis(catalogue, query))).toBe(expected);
  });

  test('an emoji alone answers its record, whatever else the catalogue holds', () => {
    expect(chars(searchEmojis(catalogue, ' 🐟 '))).toBe('🐟');
    expect(searchEmojis(catalogue, '🐟🐟')).toEqual([]);
  });
});

describe('the real catalogue', () => {
  const names = (query: string) => searchEmojis(EMOJI_DATASET, query).map((index) => EMOJI_DATASET.emojis[index].c);

  test.each([
    ['сердце', '❤️'],
    ['heart', '❤️'],
    ['красное сердце', '❤️'],
    ['thumbs-up', '👍'],
    ['👍🏽', '👍'],
  ])('%j finds %s', (query, emoji) => {
    expect(names(query)).toContain(emoji);
  });

  test('"grinning face" answers the grinning face first; "+1" only thumbs up; "+" the plus sign first', () => {
    expect(names('grinning face')[0]).toBe('😀');
    expect(names('+1')).toEqual(['👍']);
    expect(names('+')).toEqual(['➕', '👍']);
    expect(names('👍🏽')).toEqual(['👍']);
  });
});
