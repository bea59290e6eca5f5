// The emoji catalogue's record format, shared by the generated catalogue and the code that reads it.

export interface EmojiGroup {
  id: string;
  /** [Russian, English]: the order of `EmojiDataset.locales`. */
  title: [string, string];
  icon: string;
  /** Half-open span of `emojis`. */
  range: [number, number];
}

export interface EmojiRecord {
  /** Fully qualified text (with U+FE0F where that form has one). */
  c: string;
  /** [Russian, English] name. */
  n: [string, string];
  /** Normalized search keywords: name tokens first. */
  k: string[];
  /** Group index (kept in the format; the groups' ranges are what the code reads). */
  g: number;
  /** Five skin-tone variants, light to dark. */
  t?: string[];
  /** 1 when the emoji has an animation (kept in the format; the code table is what the code reads). */
  a?: 1;
}

export interface EmojiDataset {
  version: string;
  locales: string[];
  groups: EmojiGroup[];
  emojis: EmojiRecord[];
  /** Emoji text (with and without U+FE0F, tone variants too) -> record index. */
  byChar: Record<string, number>;
  /** One- or two-character keyword prefix -> ascending record indexes. */
  search: Record<string, number[]>;
}
