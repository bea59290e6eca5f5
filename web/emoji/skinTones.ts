// Skin tones: the six choices of the picker and how a tone turns a record into its variant.
import type { EmojiSkinTone } from '../data/stores/useEmojiSkinToneStore';
import type { EmojiRecord } from './emojiDataset';

export interface SkinTone {
  tone: EmojiSkinTone;
  /** The tone's name under `emoji.tones` of the translations. */
  name: string;
  swatch: string;
}

export const SKIN_TONES: readonly SkinTone[] = [
  { tone: 0, name: 'default', swatch: '✋' },
  { tone: 1, name: 'light', swatch: '✋\u{1F3FB}' },
  { tone: 2, name: 'mediumLight', swatch: '✋\u{1F3FC}' },
  { tone: 3, name: 'medium', swatch: '✋\u{1F3FD}' },
  { tone: 4, name: 'mediumDark', swatch: '✋\u{1F3FE}' },
  { tone: 5, name: 'dark', swatch: '✋\u{1F3FF}' },
];

/** The record's text in the tone: its base text for tone 0 or when it has no variants. */
export function applySkinTone(record: EmojiRecord, tone: number): string {
  if (tone === 0 || !record.t) return record.c;
  return record.t[tone - 1] ?? record.c;
}
