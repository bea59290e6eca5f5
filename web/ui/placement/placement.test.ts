import { describe, expect, it } from 'vitest';
import { computePopoverPosition, type PopoverPlacement } from './popoverPosition';
import { computeSelectMenuPosition } from './selectMenuPosition';
import { computeTooltipPosition, pickTooltipPlacement, type TooltipPlacement } from './tooltipPosition';
import type { AnchorRect } from './geometry';

const viewport = { width: 1000, height: 800 };

function rect(left: number, top: number, width: number, height: number): AnchorRect {
  return { left, top, width, height, right: left + width, bottom: top + height };
}

describe('computeSelectMenuPosition', () => {
  it.each([
    ['opens below with room', rect(100, 100, 200, 48), { width: 150, height: 200 }, { top: 156, left: 100, minWidth: 200, flipped: false }],
    ['flips up near the bottom', rect(100, 700, 200, 48), { width: 200, height: 300 }, { top: 392, left: 100, minWidth: 200, flipped: true }],
    // Trigger at 380..428 in an 800 px window, menu 500 high: 364 px below, 372 above.
    ['neither side fits: roomier side, clamped', rect(100, 380, 200, 48), { width: 200, height: 500 }, { top: 8, left: 100, minWidth: 200, flipped: true }],
    ['stays below when below is roomier, clamped', rect(100, 300, 200, 48), { width: 200, height: 600 }, { top: 192, left: 100, minWidth: 200, flipped: false }],
    ['aligns its right edge with the trigger near the right edge', rect(850, 100, 100, 48), { width: 300, height: 100 }, { top: 156, left: 650, minWidth: 300, flipped: false }],
    ['clamps to 8 px from the left', rect(20, 100, 100, 48), { width: 990, height: 100 }, { top: 156, left: 8, minWidth: 990, flipped: false }],
  ])('%s', (_name, trigger, menu, expected) => {
    expect(computeSelectMenuPosition(trigger, menu, viewport, 8)).toEqual(expected);
  });
});

describe('computePopoverPosition', () => {
  const panel = { width: 300, height: 200 };
  it.each<[string, AnchorRect, PopoverPlacement, { top: number; left: number }]>([
    ['bottom-start under the anchor', rect(100, 100, 40, 40), 'bottom-start', { top: 148, left: 100 }],
    ['bottom-start near the right edge moves left', rect(900, 100, 40, 40), 'bottom-start', { top: 148, left: 692 }],
    ['taller than the room below is pushed up, even over its trigger', rect(100, 700, 40, 40), 'bottom-start', { top: 592, left: 100 }],
    ['top-end lines up right edges above the anchor', rect(500, 500, 40, 40), 'top-end', { top: 292, left: 240 }],
    ['top-start at the top edge is clamped, never flipped', rect(100, 50, 40, 40), 'top-start', { top: 8, left: 100 }],
  ])('%s', (_name, anchor, placement, expected) => {
    expect(computePopoverPosition(anchor, panel, viewport, placement, 8)).toEqual(expected);
  });
});

describe('tooltip placement', () => {
  const tip = { width: 100, height: 30 };
  it.each<[string, AnchorRect, TooltipPlacement, TooltipPlacement[], TooltipPlacement]>([
    ['top fits', rect(400, 400, 50, 20), 'top', ['bottom'], 'top'],
    ['top at the window top falls back to bottom', rect(400, 10, 50, 20), 'top', ['bottom'], 'bottom'],
    ['nothing fits keeps the placement', rect(0, 0, 1000, 800), 'top', ['bottom'], 'top'],
    ['first fitting fallback of a list', rect(5, 10, 50, 20), 'left', ['top', 'right'], 'right'],
  ])('%s', (_name, trigger, placement, fallbacks, expected) => {
    expect(pickTooltipPlacement(placement, fallbacks, trigger, tip, viewport, 8)).toBe(expected);
  });

  it.each<[TooltipPlacement, AnchorRect, { top: number; left: number }]>([
    ['top', rect(400, 400, 50, 20), { top: 362, left: 375 }],
    ['bottom', rect(400, 400, 50, 20), { top: 428, left: 375 }],
    ['left', rect(400, 400, 50, 20), { top: 395, left: 292 }],
    ['right', rect(400, 400, 50, 20), { top: 395, left: 458 }],
    ['top', rect(0, 2, 20, 20), { top: 8, left: 8 }],
  ])('%s of %o', (side, trigger, expected) => {
    expect(computeTooltipPosition(side, trigger, tip, viewport, 8)).toEqual(expected);
  });
});
