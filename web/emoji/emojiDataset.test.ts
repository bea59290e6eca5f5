import { describe, expect, test } from 'vitest';
import { EMOJI_DATASET as dataset } from './emojiDataset.generated';
import { datasetLocaleIndex, emojiGroupTitle, emojiName, findEmojiByChar, loadEmojiDataset, stripVariationSelector } from './emojiDataset';
import { normalizeSearchText, searchEmojis } from './emojiSearch';

const at = (text: string) => dataset.emojis.findIndex((record) => record.c === text);
const ascending = (list: number[]) => list.every((value, i) => i === 0 || list[i - 1] < value);

describe('the generated catalogue', () => {
  test('nine groups that follow each other without gaps and cover every record, which names its own group', () => {
    expect(dataset.groups.map((group) => group.id)).toEqual(['smileys', 'people', 'nature', 'food', 'travel', 'activities', 'objects', 'symbols', 'flags']);
    dataset.groups.forEach((group, index) => {
      expect(group.range[0]).toBe(index === 0 ? 0 : dataset.groups[index - 1].range[1]);
      for (let record = group.range[0]; record < group.range[1]; record++) expect(dataset.emojis[record].g).toBe(index);
    });
    expect(dataset.groups[8].range[1]).toBe(dataset.emojis.length);
    expect(dataset.emojis.slice(0, 4).map((record) => record.c)).toEqual(['😀', '😃', '😄', '😁']);
  });

  test('every record is found by its own text and by its names in both languages', () => {
    const missed = dataset.emojis.flatMap((record, index) => [
      ...(findEmojiByChar(dataset, record.c) === index ? [] : [record.c]),
      ...record.n.filter((name) => !searchEmojis(dataset, name).includes(index)).map((name) => `${record.c} "${name}"`),
    ]);
    expect(missed).toEqual([]);
    expect(dataset.emojis.every((record) => record.n.length === 2 && record.n.every(Boolean))).toBe(true);
  }, 30_000);

  test('keywords are normalized and unique; tone variants lead to their base record with and without U+FE0F', () => {
    for (const [index, record] of dataset.emojis.entries()) {
      expect(new Set(record.k).size).toBe(record.k.length);
      for (const keyword of record.k) expect(normalizeSearchText(keyword)).toBe(keyword);
      if (!record.t) continue;
      expect(record.g).toBe(1);
      expect(record.t).toHaveLength(5);
      record.t.forEach((variant, tone) => {
        expect([...variant].some((ch) => ch.codePointAt(0) === 0x1f3fb + tone)).toBe(true);
        expect(findEmojiByChar(dataset, variant)).toBe(index);
        expect(findEmojiByChar(dataset, stripVariationSelector(variant))).toBe(index);
      });
    }
  });

  test('the prefix lists are ascending, without repeats, and list every record under its keywords', () => {
    const lists = Object.entries(dataset.search);
    expect(lists.filter(([, list]) => !ascending(list)).map(([key]) => key)).toEqual([]);
    const listed = new Map(lists.map(([key, list]) => [key, new Set(list)]));
    const missing = dataset.emojis.flatMap((record, index) =>
      record.k.flatMap((keyword) =>
        [[...keyword][0], [...keyword].slice(0, 2).join('')].filter((key) => !listed.get(key)?.has(index)).map((key) => `${record.c} ${key}`),
      ),
    );
    expect(missing).toEqual([]);
  });
});

describe('lookups', () => {
  test.each([
    ['❤️', at('❤️')],
    ['❤', at('❤️')],
    ['👍🏽', at('👍')],
    ['👍👍', undefined],
    ['heart', undefined],
    ['', undefined],
    [' 😀', undefined],
  ])('findEmojiByChar(%j)', (text, expected) => {
    expect(findEmojiByChar(dataset, text)).toBe(expected);
  });

  test.each([
    [undefined, 0],
    ['ru', 0],
    ['en', 1],
    ['en-GB', 1],
    ['EN', 1],
    ['de', 0],
  ])('the locale index of %s is %i', (language, index) => {
    expect(datasetLocaleIndex(dataset, language)).toBe(index);
    expect(emojiName(dataset, dataset.emojis[at('❤️')], language)).toBe(dataset.emojis[at('❤️')].n[index]);
    expect(emojiGroupTitle(dataset, dataset.groups[8], language)).toBe(['Флаги', 'Flags'][index]);
  });

  test('two loads in a row share one module and answer the same object', async () => {
    const [first, second] = await Promise.all([loadEmojiDataset(), loadEmojiDataset()]);
    expect(first).toBe(second);
    expect(await loadEmojiDataset()).toBe(first);
  });
});
