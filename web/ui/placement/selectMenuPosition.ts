import { clampIntoViewport, type AnchorRect, type Size } from './geometry';
import { VIEWPORT_MARGIN } from './layers';

export interface SelectMenuPosition {
  top: number;
  left: number;
  /** The menu is at least as wide as its trigger. */
  minWidth: number;
  /** Opened upwards. */
  flipped: boolean;
}

/** Places a select list under its trigger, above it when there is more room there. */
export function computeSelectMenuPosition(
  trigger: AnchorRect,
  menu: Size,
  viewport: Size,
  offset: number,
): SelectMenuPosition {
  const width = Math.max(menu.width, trigger.width);
  const roomBelow = viewport.height - trigger.bottom - offset;
  const roomAbove = trigger.top - offset;
  const flipped = roomBelow < menu.height && roomAbove > roomBelow;
  const top = flipped ? trigger.top - menu.height - offset : trigger.bottom + offset;
  let left = trigger.left;
  if (left + width > viewport.width - VIEWPORT_MARGIN) left = trigger.right - width;
  return {
    top: clampIntoViewport(top, menu.height, viewport.height),
    left: clampIntoViewport(left, width, viewport.width),
    minWidth: width,
    flipped,
  };
}
