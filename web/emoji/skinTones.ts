// Skin tones: the six choices of the picker and how a tone turns a record into its variant.
import type { EmojiSkinTone } from '../data/stores/useEmojiSkinToneStore';
import type { EmojiRecord } from './emojiDataset';

export interface SkinTone {
  tone: EmojiSkinTone;
  title: string;
  swatch: string;
}

export const SKIN_TONES: readonly SkinTone[] = [
  { tone: 0, title: 'Стандартный', swatch: '✋' },
  { tone: 1, title: 'Светлый', swatch: '✋\u{1F3FB}' },
  { tone: 2, title: 'Умеренно светлый', swatch: '✋\u{1F3FC}' },
  { tone: 3, title: 'Средний', swatch: '✋\u{1F3FD}' },
  { tone: 4, title: 'Умеренно тёмный', swatch: '✋\u{1F3FE}' },
  { tone: 5, title: 'Тёмный', swatch: '✋\u{1F3FF}' },
];

/** The record's text in the tone: its base text for tone 0 or when it has no variants. */
export function applySkinTone(record: EmojiRecord, tone: number): string {
  if (tone === 0 || !record.t) return record.c;
  return record.t[tone - 1] ?? record.c;
}
