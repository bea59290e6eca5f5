import type { PostGroup } from './postGrouping';

/** A rendered row of the feed list: its absolute item index and the bottom edge of its box. */
export interface RenderedRow {
  itemIndex: number;
  bottom: number;
}

export interface ScrollerBox {
  top: number;
  scrollHeight: number;
  clientHeight: number;
}

/**
 * The day of the topmost group still showing at the top of the scroller: the first rendered row
 * whose bottom edge lies below the scroller's top. Null when the content does not overflow (a
 * short feed never shows the floating date) or no row is there.
 */
export function topVisibleDayKey(
  scroller: ScrollerBox,
  rows: readonly RenderedRow[],
  groups: readonly Pick<PostGroup, 'dayKey'>[],
  firstItemIndex: number,
): string | null {
  if (scroller.scrollHeight <= scroller.clientHeight + 1) return null;
  const row = rows.find((candidate) => candidate.bottom > scroller.top);
  if (!row) return null;
  return groups[row.itemIndex - firstItemIndex]?.dayKey ?? null;
}
