import { describe, expect, test } from 'vitest';
import { EMOJI_DATASET as dataset } from './emojiDataset.generated';
import { buildPickerModel, firstRowOfGroups, groupOfRow, RECENT_GROUP_ID, rowAtTop, SEARCH_GROUP_ID } from './pickerModel';
import { clampStripCentre } from './useVariantStrip';

const at = (text: string) => dataset.emojis.findIndex((record) => record.c === text);

describe('buildPickerModel', () => {
  test('without recent emoji: the nine groups in the interface language, cut into rows of eight', () => {
    const model = buildPickerModel(dataset, '', 'en', []);
    expect(model.groups).toEqual([0, 1, 2, 3, 4, 5, 6, 7, 8]);
    expect(model.titles[0]).toBe('Smileys & emotion');
    const flags = dataset.groups[8].range[1] - dataset.groups[8].range[0];
    expect(model.counts[8]).toBe(Math.ceil(flags / 8));
    expect(model.rows[model.rows.length - 1]).toHaveLength(flags % 8 || 8);
    expect(model.rows.reduce((sum, row) => sum + row.length, 0)).toBe(dataset.emojis.length);
    expect(model.rows.every((row) => row.length <= 8)).toBe(true);
  });

  test('recent emoji come first as picked (a tone variant stays that variant); unknown ones are left out', () => {
    const model = buildPickerModel(dataset, '', 'ru', ['👍🏻', 'nope', '❤']);
    expect(model.groups[0]).toBe(RECENT_GROUP_ID);
    expect(model.titles[0]).toBe('Часто используемые');
    expect(model.rows[0]).toEqual([
      { index: at('👍'), text: '👍🏻' },
      { index: at('❤️'), text: '❤' },
    ]);
    expect(buildPickerModel(dataset, '', 'ru', ['nope', '🫠🫠']).groups).not.toContain(RECENT_GROUP_ID);
  });

  test('a query shows one group of its matches, or nothing', () => {
    const model = buildPickerModel(dataset, 'smile', 'ru', ['😀']);
    expect(model.groups).toEqual([SEARCH_GROUP_ID]);
    expect(model.titles).toEqual([`Найдено: ${model.rows.flat().length}`]);
    expect(buildPickerModel(dataset, 'zzqx', 'ru', [])).toEqual({ titles: [], groups: [], rows: [], counts: [] });
    expect(buildPickerModel(dataset, '   ', 'ru', []).groups).toHaveLength(9);
  });

  test('rows map to their groups and each group to its first row', () => {
    const model = buildPickerModel(dataset, '', 'ru', ['😀']);
    const first = firstRowOfGroups(model);
    expect(first.get(RECENT_GROUP_ID)).toBe(0);
    expect(first.get(0)).toBe(1);
    expect(groupOfRow(model, 0)).toBe(RECENT_GROUP_ID);
    expect(groupOfRow(model, first.get(1)! - 1)).toBe(0);
    expect(groupOfRow(model, first.get(1)!)).toBe(1);
    expect(groupOfRow(model, model.rows.length)).toBeUndefined();
  });
});

// A group title (30 px), rows 0 and 1 (38 px each), the next title, row 2.
const LAID_OUT = [
  { type: 'group' as const, index: 0, offset: 0, size: 30 },
  { index: 0, offset: 30, size: 38 },
  { index: 1, offset: 68, size: 38 },
  { type: 'group' as const, index: 1, offset: 106, size: 30 },
  { index: 2, offset: 136, size: 38 },
];
test.each([
  [0, 0],
  [66, 0],
  [67, 1],
  [105, 2],
  [172, 2],
  [173, undefined],
])('scrolled to %i px, the row at the top is %s (titles and slivers under a pixel never count)', (scrollTop, row) => {
  expect(rowAtTop(LAID_OUT, scrollTop)).toBe(row);
});

test.each([
  // centre, strip width, panel width -> centre kept 4 px inside both edges
  [170, 120, 342, 170],
  [20, 120, 342, 64],
  [330, 120, 342, 278],
  [100, 340, 342, 171],
])('a strip centred at %i, %i wide, in a %i px panel is centred at %i', (centre, width, panel, expected) => {
  expect(clampStripCentre(centre, width, panel)).toBe(expected);
});
