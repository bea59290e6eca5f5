import { clampIntoViewport, VIEWPORT_MARGIN, type AnchorRect, type Position, type Size } from '../placement';

export const MENU_VIEWPORT_MARGIN = VIEWPORT_MARGIN;
export const SUBMENU_MAX_HEIGHT = 400;

/** The menu's inner spacing: a submenu panel starts this much above its item so their rows line up. */
const MENU_PADDING = 8;

export interface Point {
  x: number;
  y: number;
}

/**
 * Puts the menu panel at the anchor point, kept inside the viewport; a panel larger than the
 * viewport starts at the margin. Without a measured size it stands at the anchor itself.
 */
export function placeContextMenu(anchor: Point, panel: Size | null, viewport: Size): Position {
  if (!panel) return { left: anchor.x, top: anchor.y };
  return {
    left: clampIntoViewport(anchor.x, panel.width, viewport.width),
    top: clampIntoViewport(anchor.y, panel.height, viewport.height),
  };
}

export interface SubmenuPlacement {
  /** Open against the item's left side instead of its right side. */
  toLeft: boolean;
  /** The panel's top relative to the item's top. */
  offsetY: number;
  maxHeight: number | undefined;
}

/** Before the first measurement: to the right, one inner spacing above the item, no height limit. */
export const INITIAL_SUBMENU_PLACEMENT: SubmenuPlacement = { toLeft: false, offsetY: -MENU_PADDING, maxHeight: undefined };

/** `panel.height` is the panel's full content height, before any limit. */
export function placeSubmenu(item: AnchorRect, panel: Size, viewport: Size): SubmenuPlacement {
  const maxHeight = Math.max(0, Math.min(SUBMENU_MAX_HEIGHT, viewport.height - 2 * MENU_VIEWPORT_MARGIN));
  const shownHeight = Math.min(panel.height, maxHeight);
  const top = clampIntoViewport(item.top - MENU_PADDING, shownHeight, viewport.height);
  return {
    toLeft: item.right + panel.width + MENU_VIEWPORT_MARGIN > viewport.width,
    offsetY: top - item.top,
    maxHeight,
  };
}

export function sameSubmenuPlacement(a: SubmenuPlacement, b: SubmenuPlacement): boolean {
  return a.toLeft === b.toLeft && a.offsetY === b.offsetY && a.maxHeight === b.maxHeight;
}
