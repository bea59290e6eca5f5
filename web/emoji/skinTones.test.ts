import { afterEach, describe, expect, test, vi } from 'vitest';
import { readStoredSkinTone, useEmojiSkinToneStore } from '../data';
import type { EmojiRecord } from './emojiDataset';
import { applySkinTone, SKIN_TONES } from './skinTones';

const thumbs: EmojiRecord = { c: '👍', n: ['Большой палец вверх', 'Thumbs up'], k: ['thumbs'], g: 1, t: ['👍🏻', '👍🏼', '👍🏽', '👍🏾', '👍🏿'] };
const grinning: EmojiRecord = { c: '😀', n: ['Широко улыбается', 'Grinning face'], k: ['grinning'], g: 0 };

afterEach(() => {
  vi.restoreAllMocks();
  localStorage.clear();
});

describe('applySkinTone', () => {
  test.each([
    [thumbs, 0, '👍'],
    [thumbs, 3, '👍🏽'],
    [thumbs, 5, '👍🏿'],
    [grinning, 3, '😀'],
    [{ ...thumbs, t: ['👍🏻'] }, 4, '👍'],
  ])('%#: tone %i of %s', (record, tone, text) => {
    expect(applySkinTone(record, tone)).toBe(text);
  });

  test('the six swatches are the raised hand with no modifier, then U+1F3FB to U+1F3FF', () => {
    expect(SKIN_TONES.map((tone) => tone.tone)).toEqual([0, 1, 2, 3, 4, 5]);
    expect(SKIN_TONES.map((tone) => tone.swatch)).toEqual(['✋', '✋🏻', '✋🏼', '✋🏽', '✋🏾', '✋🏿']);
  });
});

describe('the stored tone', () => {
  test.each([
    ['5', 5],
    ['0', 0],
    ['6', 0],
    ['-1', 0],
    ['abc', 0],
    ['2.5', 0],
    ['', 0],
    [null, 0],
  ])('a stored %j reads as %i', (stored, tone) => {
    if (stored !== null) localStorage.setItem('vorn_emoji_skin_tone', stored);
    expect(readStoredSkinTone()).toBe(tone);
  });

  test('storage that cannot be read gives 0; one that cannot be written still changes the tone for the page', () => {
    vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new Error('denied');
    });
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new Error('denied');
    });
    expect(readStoredSkinTone()).toBe(0);
    useEmojiSkinToneStore.getState().setTone(4);
    expect(useEmojiSkinToneStore.getState().tone).toBe(4);
  });
});
