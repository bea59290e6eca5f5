import { create } from 'zustand';

/** Local-storage key of the chosen tone, kept as "0" to "5". */
export const EMOJI_SKIN_TONE_KEY = 'vorn_emoji_skin_tone';

export type EmojiSkinTone = 0 | 1 | 2 | 3 | 4 | 5;

/** The stored tone; a missing, malformed or out-of-range value, or unreadable storage, reads as 0. */
export function readStoredSkinTone(): EmojiSkinTone {
  try {
    const tone = Number(localStorage.getItem(EMOJI_SKIN_TONE_KEY));
    return Number.isInteger(tone) && tone >= 0 && tone <= 5 ? (tone as EmojiSkinTone) : 0;
  } catch {
    return 0;
  }
}

interface EmojiSkinToneState {
  tone: EmojiSkinTone;
  setTone: (tone: EmojiSkinTone) => void;
}

/** The emoji skin tone; belongs to the page, not to the signed-in user. */
export const useEmojiSkinToneStore = create<EmojiSkinToneState>()((set) => ({
  tone: readStoredSkinTone(),
  setTone: (tone) => {
    try {
      localStorage.setItem(EMOJI_SKIN_TONE_KEY, String(tone));
    } catch {
      // The tone still applies for this page.
    }
    set({ tone });
  },
}));
