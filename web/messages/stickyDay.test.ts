import { describe, expect, test } from 'vitest';
import { topVisibleDayKey, type RenderedRow } from './stickyDay';

const FIRST = 1_000_000;
const groups = [{ dayKey: '2026-12-14' }, { dayKey: '2026-12-15' }, { dayKey: '2026-12-16' }];
// Three rendered rows, 100 px each, starting 40 px above the scroller's top edge at 100.
const rows: RenderedRow[] = [
  { itemIndex: FIRST, bottom: 160 },
  { itemIndex: FIRST + 1, bottom: 260 },
  { itemIndex: FIRST + 2, bottom: 360 },
];
const overflowing = { top: 100, scrollHeight: 2_000, clientHeight: 500 };

describe('topVisibleDayKey', () => {
  test.each([
    ['the row cut by the top edge', overflowing, rows, '2026-12-14'],
    ['a row that ends exactly at the top edge is gone', { ...overflowing, top: 160 }, rows, '2026-12-15'],
    ['the last row once the others scrolled away', { ...overflowing, top: 300 }, rows, '2026-12-16'],
    ['nothing below the top edge', { ...overflowing, top: 400 }, rows, null],
    ['content no taller than the scroller (a short feed)', { top: 100, scrollHeight: 501, clientHeight: 500 }, rows, null],
    ['no rendered rows', overflowing, [], null],
    ['a row outside the groups', overflowing, [{ itemIndex: FIRST + 9, bottom: 500 }], null],
  ])('%s', (_case, scroller, rendered, expected) => {
    expect(topVisibleDayKey(scroller, rendered, groups, FIRST)).toBe(expected);
  });

  test('a page put in front lowers the first item index: rows still map to their own groups', () => {
    const shifted = [{ dayKey: '2026-12-01' }, ...groups];
    expect(topVisibleDayKey(overflowing, [{ itemIndex: FIRST, bottom: 200 }], shifted, FIRST - 1)).toBe('2026-12-14');
  });
});
