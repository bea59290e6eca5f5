import { describe, expect, test } from 'vitest';
import { ANIMATED_EMOJI_CODES, buildAnimatedEmojiCodes, emojiTextOfCode, lottieCodeForEmoji } from './animatedEmojiCodes';
import { EMOJI_ANIMATION_CODE_LIST } from './animationCodes.generated';

describe('the code table', () => {
  test('each code maps from its own text, and codes with U+FE0F also from the text without it', () => {
    const table = buildAnimatedEmojiCodes(['1f600', '2764_fe0f', '1f44b_1f3fb', '1f636_200d_1f32b_fe0f']);
    expect(Object.fromEntries(table)).toEqual({
      '😀': '1f600',
      '❤️': '2764_fe0f',
      '❤': '2764_fe0f',
      '👋🏻': '1f44b_1f3fb',
      '😶‍🌫️': '1f636_200d_1f32b_fe0f',
      '😶‍🌫': '1f636_200d_1f32b_fe0f',
    });
    expect(emojiTextOfCode('1f44b_1f3fb')).toBe('👋🏻');
  });

  test('the shipped codes are distinct, and stay distinct without U+FE0F', () => {
    expect(new Set(EMOJI_ANIMATION_CODE_LIST).size).toBe(EMOJI_ANIMATION_CODE_LIST.length);
    const withSelector = EMOJI_ANIMATION_CODE_LIST.filter((code) => code.includes('fe0f')).length;
    expect(ANIMATED_EMOJI_CODES.size).toBe(EMOJI_ANIMATION_CODE_LIST.length + withSelector);
  });
});

test.each([
  ['❤️', '2764_fe0f'],
  ['❤', '2764_fe0f'],
  ['😀', '1f600'],
  ['😀\uFE0F', '1f600'],
  ['👋🏽', '1f44b_1f3fd'],
  ['🏧', undefined],
  ['', undefined],
])('lottieCodeForEmoji(%j) is %j', (emoji, code) => {
  expect(lottieCodeForEmoji(emoji)).toBe(code);
});
