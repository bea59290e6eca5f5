import { clampIntoViewport, type AnchorRect, type Position, type Size } from './geometry';
import { VIEWPORT_MARGIN } from './layers';

export type TooltipPlacement = 'top' | 'bottom' | 'left' | 'right';

export const OPPOSITE_PLACEMENT: Record<TooltipPlacement, TooltipPlacement> = {
  top: 'bottom',
  bottom: 'top',
  left: 'right',
  right: 'left',
};

function fits(side: TooltipPlacement, trigger: AnchorRect, tip: Size, viewport: Size, offset: number): boolean {
  switch (side) {
    case 'top':
      return trigger.top - offset - tip.height >= VIEWPORT_MARGIN;
    case 'bottom':
      return trigger.bottom + offset + tip.height <= viewport.height - VIEWPORT_MARGIN;
    case 'left':
      return trigger.left - offset - tip.width >= VIEWPORT_MARGIN;
    case 'right':
      return trigger.right + offset + tip.width <= viewport.width - VIEWPORT_MARGIN;
  }
}

/** The first of the placement and its fallbacks whose box fits, else the placement itself. */
export function pickTooltipPlacement(
  placement: TooltipPlacement,
  fallbacks: readonly TooltipPlacement[],
  trigger: AnchorRect,
  tip: Size,
  viewport: Size,
  offset: number,
): TooltipPlacement {
  return [placement, ...fallbacks].find((side) => fits(side, trigger, tip, viewport, offset)) ?? placement;
}

/** Puts the tooltip on a side of its trigger, centred across that side and kept inside the viewport. */
export function computeTooltipPosition(
  side: TooltipPlacement,
  trigger: AnchorRect,
  tip: Size,
  viewport: Size,
  offset: number,
): Position {
  const centredLeft = trigger.left + trigger.width / 2 - tip.width / 2;
  const centredTop = trigger.top + trigger.height / 2 - tip.height / 2;
  const raw: Position =
    side === 'top'
      ? { top: trigger.top - tip.height - offset, left: centredLeft }
      : side === 'bottom'
        ? { top: trigger.bottom + offset, left: centredLeft }
        : side === 'left'
          ? { top: centredTop, left: trigger.left - tip.width - offset }
          : { top: centredTop, left: trigger.right + offset };
  return {
    top: clampIntoViewport(raw.top, tip.height, viewport.height),
    left: clampIntoViewport(raw.left, tip.width, viewport.width),
  };
}
