// Emoji: the catalogue with its search and skin tones, the picker and the animated emoji.
export {
  loadEmojiDataset,
  getLoadedEmojiDataset,
  stripVariationSelector,
  findEmojiByChar,
  datasetLocaleIndex,
  emojiName,
  emojiGroupTitle,
  type EmojiDataset,
  type EmojiGroup,
  type EmojiRecord,
} from './emojiDataset';
export { useEmojiDataset } from './useEmojiDataset';
export { normalizeSearchText, tokenizeEmojiQuery, searchEmojis } from './emojiSearch';
export { SKIN_TONES, applySkinTone, type SkinTone } from './skinTones';
export { ANIMATED_EMOJI_CODES, lottieCodeForEmoji } from './animatedEmojiCodes';
export { EMOJI_ANIMATION_CACHE_SIZE, fetchEmojiAnimation, loadEmojiAnimation } from './emojiAnimationCache';
export { AnimatedEmoji, VIEWPORT_PLAY_THRESHOLD, type AnimatedEmojiPlay, type AnimatedEmojiProps } from './AnimatedEmoji';
export { EmojiPicker, EMOJI_PICKER_GLYPH_SIZE, type EmojiPickerProps } from './EmojiPicker';
export { EMOJI_PICKER_COLUMNS, RECENT_GROUP_ID, SEARCH_GROUP_ID } from './pickerModel';
export { EMOJI_LONG_PRESS_MS } from './useVariantStrip';
