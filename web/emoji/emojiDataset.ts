// The emoji catalogue: its lazy loading and the small lookups over it. The catalogue itself is a
// generated module of its own (emojiDataset.generated.ts), kept out of the start-up code and
// parsed once on first use; it takes its record format from emojiDatasetFormat.ts.
import type { EmojiDataset, EmojiGroup, EmojiRecord } from './emojiDatasetFormat';

export type { EmojiDataset, EmojiGroup, EmojiRecord } from './emojiDatasetFormat';

let loaded: EmojiDataset | null = null;
let pending: Promise<EmojiDataset> | null = null;

/** The dataset, loading its module on the first call; a failed load stays failed for the page. */
export function loadEmojiDataset(): Promise<EmojiDataset> {
  if (loaded) return Promise.resolve(loaded);
  pending ??= import('./emojiDataset.generated').then((module) => {
    loaded = module.EMOJI_DATASET;
    return loaded;
  });
  return pending;
}

export function getLoadedEmojiDataset(): EmojiDataset | null {
  return loaded;
}

const VARIATION_SELECTOR = /\uFE0F/g;

export function stripVariationSelector(text: string): string {
  return text.replace(VARIATION_SELECTOR, '');
}

function ownIndex(map: Record<string, number>, key: string): number | undefined {
  return Object.prototype.hasOwnProperty.call(map, key) ? map[key] : undefined;
}

/** The record index of an emoji given alone, tone variants leading to their base record. */
export function findEmojiByChar(dataset: EmojiDataset, text: string): number | undefined {
  return ownIndex(dataset.byChar, text) ?? ownIndex(dataset.byChar, stripVariationSelector(text));
}

/** Position of the language in `locales`; Russian for no language or an unknown one. */
export function datasetLocaleIndex(dataset: EmojiDataset, language?: string | null): number {
  if (!language) return 0;
  const primary = language.split('-')[0].toLowerCase();
  const index = dataset.locales.indexOf(primary);
  return index < 0 ? 0 : index;
}

export function emojiName(dataset: EmojiDataset, record: EmojiRecord, language?: string | null): string {
  return record.n[datasetLocaleIndex(dataset, language)] ?? record.n[0];
}

export function emojiGroupTitle(dataset: EmojiDataset, group: EmojiGroup, language?: string | null): string {
  return group.title[datasetLocaleIndex(dataset, language)] ?? group.title[0];
}
