// Which emoji have an animation: the table from emoji text to animation code, derived from the
// file names (each code's own text, and the same text without U+FE0F).
import { EMOJI_ANIMATION_CODE_LIST } from './animationCodes.generated';
import { stripVariationSelector } from './emojiDataset';

/** The text an animation code spells: "2764_fe0f" -> "❤️". */
export function emojiTextOfCode(code: string): string {
  return String.fromCodePoint(...code.split('_').map((hex) => parseInt(hex, 16)));
}

export function buildAnimatedEmojiCodes(codes: readonly string[]): ReadonlyMap<string, string> {
  const table = new Map<string, string>();
  for (const code of codes) {
    const text = emojiTextOfCode(code);
    table.set(text, code);
    const bare = stripVariationSelector(text);
    if (bare !== text) table.set(bare, code);
  }
  return table;
}

export const ANIMATED_EMOJI_CODES = buildAnimatedEmojiCodes(EMOJI_ANIMATION_CODE_LIST);

/** The animation code of an emoji text, with or without U+FE0F; undefined when it has none. */
export function lottieCodeForEmoji(emoji: string): string | undefined {
  return ANIMATED_EMOJI_CODES.get(emoji) ?? ANIMATED_EMOJI_CODES.get(stripVariationSelector(emoji));
}
