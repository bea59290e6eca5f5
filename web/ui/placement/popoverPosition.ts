import { clampIntoViewport, type AnchorRect, type Position, type Size } from './geometry';

export type PopoverPlacement = 'bottom-start' | 'bottom-end' | 'top-start' | 'top-end';

/** Places a popover panel against its anchor; it never flips, it is pushed inside the viewport. */
export function computePopoverPosition(
  anchor: AnchorRect,
  panel: Size,
  viewport: Size,
  placement: PopoverPlacement,
  offset: number,
): Position {
  const [side, align] = placement.split('-') as ['top' | 'bottom', 'start' | 'end'];
  const top = side === 'bottom' ? anchor.bottom + offset : anchor.top - panel.height - offset;
  const left = align === 'start' ? anchor.left : anchor.right - panel.width;
  return {
    top: clampIntoViewport(top, panel.height, viewport.height),
    left: clampIntoViewport(left, panel.width, viewport.width),
  };
}
