// What the emoji picker's list shows: its groups (recent, the catalogue's nine, or the search
// results) cut into rows of eight, with the lookups the tabs need.
import { emojiGroupTitle, findEmojiByChar, type EmojiDataset } from './emojiDataset';
import { searchEmojis } from './emojiSearch';
import { t } from '../platform/i18n/i18n';

export const EMOJI_PICKER_COLUMNS = 8;
export const RECENT_GROUP_ID = -2;
export const SEARCH_GROUP_ID = -1;
export const recentGroupTitle = () => t('emoji.recent');
export const RECENT_GROUP_ICON = '🕘';

export interface PickerItem {
  index: number;
  /** The text to show as it is (recent entries keep the tone they were picked with). */
  text?: string;
}

export interface EmojiPickerModel {
  titles: string[];
  groups: number[];
  rows: PickerItem[][];
  /** Rows of each shown group. */
  counts: number[];
}

function cut(items: PickerItem[]): PickerItem[][] {
  const rows: PickerItem[][] = [];
  for (let at = 0; at < items.length; at += EMOJI_PICKER_COLUMNS) rows.push(items.slice(at, at + EMOJI_PICKER_COLUMNS));
  return rows;
}

export function buildPickerModel(dataset: EmojiDataset, query: string, language: string | undefined, recent: readonly string[]): EmojiPickerModel {
  const model: EmojiPickerModel = { titles: [], groups: [], rows: [], counts: [] };
  const add = (id: number, title: string, items: PickerItem[]) => {
    const rows = cut(items);
    model.titles.push(title);
    model.groups.push(id);
    model.counts.push(rows.length);
    model.rows.push(...rows);
  };
  if (query.trim()) {
    const found = searchEmojis(dataset, query);
    if (found.length > 0) add(SEARCH_GROUP_ID, t('emoji.found', { n: found.length }), found.map((index) => ({ index })));
    return model;
  }
  const recentItems = recent.flatMap((text) => {
    const index = findEmojiByChar(dataset, text);
    return index === undefined ? [] : [{ index, text }];
  });
  if (recentItems.length > 0) add(RECENT_GROUP_ID, recentGroupTitle(), recentItems);
  dataset.groups.forEach((group, id) => {
    const items: PickerItem[] = [];
    for (let index = group.range[0]; index < group.range[1]; index++) items.push({ index });
    add(id, emojiGroupTitle(dataset, group, language), items);
  });
  return model;
}

/** The first row of each group id. */
export function firstRowOfGroups(model: EmojiPickerModel): Map<number, number> {
  const first = new Map<number, number>();
  let row = 0;
  model.groups.forEach((id, position) => {
    first.set(id, row);
    row += model.counts[position];
  });
  return first;
}

/** The group id of a row. */
export function groupOfRow(model: EmojiPickerModel, row: number): number | undefined {
  let end = 0;
  for (let position = 0; position < model.groups.length; position++) {
    end += model.counts[position];
    if (row < end) return model.groups[position];
  }
  return undefined;
}

/** A row or group header the list has laid out, at its place from the list's top (px). */
export interface LaidOutItem {
  type?: 'group';
  index: number;
  offset: number;
  size: number;
}

/**
 * The row at the top of the view scrolled to `scrollTop`: the first laid-out row that reaches
 * below it. Positions come from the list's layout, not from the page, which may still show the
 * rows of the previous position.
 */
export function rowAtTop(items: readonly LaidOutItem[], scrollTop: number): number | undefined {
  return items.find((item) => item.type !== 'group' && item.offset + item.size > scrollTop + 1)?.index;
}
