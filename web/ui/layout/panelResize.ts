import { MAIN_COLUMN_MIN_WIDTH, RIGHT_PANEL_MIN_WIDTH } from './layoutConstants';
import type { PanelSide } from './panelWidths';

// The arithmetic of dragging a side panel's edge. A panel grows only into the slack of the
// centre column (and, for the left panel, of the right panel): the centre never drops
// below its minimum width.

/** Widths of the neighbours when a drag starts; null for one that is not in the document. */
export interface PanelNeighbours {
  outletWidth: number | null;
  rightPanelWidth: number | null;
}

/** How wide the panel may become in this drag, starting at `width`; unbounded without an outlet. */
export function dragMaximum(side: PanelSide, width: number, { outletWidth, rightPanelWidth }: PanelNeighbours): number {
  if (outletWidth === null) return Infinity;
  let maximum = width + Math.max(0, outletWidth - MAIN_COLUMN_MIN_WIDTH);
  if (side === 'left' && rightPanelWidth !== null) maximum += Math.max(0, rightPanelWidth - RIGHT_PANEL_MIN_WIDTH);
  return maximum;
}

/** The width for the pointer at `x`: raised to the minimum, then lowered to the limit. */
export function draggedWidth(side: PanelSide, startWidth: number, startX: number, x: number, minimum: number, limit: number): number {
  const moved = x - startX;
  const width = side === 'left' ? startWidth + moved : startWidth - moved;
  return Math.min(Math.max(width, minimum), limit);
}

/** The neighbours as the document lays them out now. */
export function measurePanelNeighbours(): PanelNeighbours {
  const widthOf = (selector: string) => document.querySelector(selector)?.getBoundingClientRect().width ?? null;
  return { outletWidth: widthOf('[data-outlet-shell]'), rightPanelWidth: widthOf('[data-mobile-panel="right"]') };
}

export function isRightPanelInDocument(): boolean {
  return document.querySelector('[data-mobile-panel="right"]') !== null;
}
