import { describe, expect, it } from 'vitest';
import { countStandaloneEmojis } from './standaloneEmojis';

describe('countStandaloneEmojis', () => {
  it.each([
    ['😀', 1],
    ['  😀 ', 1],
    ['😀 🎉 👍', 3],
    ['😀🎉👍🔥', 4],
    ['😀!', 0],
    ['hi 😀', 0],
    ['👍🏽', 1],
    ['👍🏽\uFE0F', 1],
    ['👨\u200D👩\u200D👧\u200D👦', 1],
    ['👩🏻\u200D❤\uFE0F\u200D👨🏿', 1],
    ['🇷🇺', 1],
    ['🇷🇺🇩🇪', 2],
    ['🇷', 0],
    ['🇷🇺🇩', 0],
    ['1\uFE0F\u20E3', 1],
    ['#\u20E3 *\uFE0F\u20E3', 2],
    ['1', 0],
    ['©', 1],
    ['©\uFE0F', 1],
    ['❤\uFE0F', 1],
    ['\uFE0F', 0],
    ['\u200D😀', 0],
    ['', 0],
    ['   ', 0],
  ])('%j gives %i', (text, count) => {
    expect(countStandaloneEmojis(text)).toBe(count);
  });
});
