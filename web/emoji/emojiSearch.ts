// Search over the emoji catalogue: every typed word must match a keyword (at least as its
// prefix); names only improve the rank. Keywords are stored normalized, names are normalized here.
import { findEmojiByChar, type EmojiDataset } from './emojiDataset';

/** Ranks, lower is better. */
const NAME_EXACT = 0;
const NAME_PREFIX = 1;
const KEYWORD_EXACT = 2;
const KEYWORD_PREFIX = 3;

const NOT_SEARCHABLE = /[^\p{L}\p{N}+-]/gu;
const SEPARATORS = /[\s,./|_\u2014\u2013-]+/u;

/** Lower case, "ё" as "е", nothing but letters, numbers, "+" and "-". */
export function normalizeSearchText(text: string): string {
  return text.toLowerCase().replace(/ё/g, 'е').replace(NOT_SEARCHABLE, '');
}

export function tokenizeEmojiQuery(query: string): string[] {
  return query
    .split(SEPARATORS)
    .map(normalizeSearchText)
    .filter((token) => token.length > 0);
}

function prefixKey(token: string): string {
  return Array.from(token).slice(0, 2).join('');
}

function keywordRank(keywords: readonly string[], token: string): number | undefined {
  let rank: number | undefined;
  for (const keyword of keywords) {
    if (keyword === token) return KEYWORD_EXACT;
    if (rank === undefined && keyword.startsWith(token)) rank = KEYWORD_PREFIX;
  }
  return rank;
}

function nameRank(names: readonly string[], token: string, rank: number): number {
  for (const name of names) {
    const normalized = normalizeSearchText(name);
    if (normalized === token) return NAME_EXACT;
    if (normalized.startsWith(token)) rank = Math.min(rank, NAME_PREFIX);
  }
  return rank;
}

/** Indexes of the matching records, best first (rank, then dataset order). */
export function searchEmojis(dataset: EmojiDataset, query: string): number[] {
  const trimmed = query.trim();
  if (!trimmed) return [];
  const exact = findEmojiByChar(dataset, trimmed);
  if (exact !== undefined) return [exact];

  const tokens = tokenizeEmojiQuery(trimmed);
  if (tokens.length === 0) return [];

  let ranks: Map<number, number> | undefined;
  for (const token of tokens) {
    const candidates = Object.prototype.hasOwnProperty.call(dataset.search, prefixKey(token))
      ? dataset.search[prefixKey(token)]
      : undefined;
    if (!candidates) return [];
    const next = new Map<number, number>();
    for (const index of candidates) {
      const previous = ranks?.get(index);
      if (ranks && previous === undefined) continue;
      const record = dataset.emojis[index];
      const byKeyword = keywordRank(record.k, token);
      if (byKeyword === undefined) continue;
      const rank = nameRank(record.n, token, byKeyword);
      next.set(index, previous === undefined ? rank : Math.min(rank, previous));
    }
    if (next.size === 0) return [];
    ranks = next;
  }
  return [...ranks!].sort((a, b) => a[1] - b[1] || a[0] - b[0]).map(([index]) => index);
}
