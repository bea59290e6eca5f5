const MODIFIER_AND_PRESENTATION = '[\\u{1F3FB}-\\u{1F3FF}]?\\uFE0F?';
const PICTOGRAPH = `\\p{Extended_Pictographic}${MODIFIER_AND_PRESENTATION}`;
const EMOJI_UNIT = [
  '[\\u{1F1E6}-\\u{1F1FF}]{2}', // flag
  '[0-9#*]\\uFE0F?\\u20E3', // keycap
  `${PICTOGRAPH}(?:\\u200D${PICTOGRAPH})*`, // joined sequence counts once
].join('|');

const EMOJI_ONLY = new RegExp(`^(?:(?:${EMOJI_UNIT})\\s*)+$`, 'u');
const EMOJI_UNITS = new RegExp(EMOJI_UNIT, 'gu');

/** The number of emoji when the text holds nothing but emoji and whitespace, else 0. */
export function countStandaloneEmojis(text: string): number {
  const trimmed = text.trim();
  if (!EMOJI_ONLY.test(trimmed)) return 0;
  return trimmed.match(EMOJI_UNITS)?.length ?? 0;
}
