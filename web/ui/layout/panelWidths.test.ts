import { afterEach, describe, expect, it, vi } from 'vitest';
import { dragMaximum, draggedWidth } from './panelResize';
import { readPanelWidths, savePanelWidth } from './panelWidths';

afterEach(() => {
  localStorage.clear();
  vi.restoreAllMocks();
});

describe('remembered panel widths', () => {
  it.each([
    ['{"left": 999}', { left: 480, right: 260 }],
    ['{"left": 10, "right": 500}', { left: 200, right: 400 }],
    ['{"left": "wide", "right": 300}', { left: 260, right: 300 }],
    ['not json', { left: 260, right: 260 }],
    ['[1, 2]', { left: 260, right: 260 }],
  ])('%s reads as %j', (stored, widths) => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    localStorage.setItem('vorn_panel_widths', stored);
    expect(readPanelWidths()).toEqual(widths);
  });

  it('keeps the other side when one is saved', () => {
    localStorage.setItem('vorn_panel_widths', '{"left": 300, "right": 999}');
    savePanelWidth('right', 280);
    expect(JSON.parse(localStorage.getItem('vorn_panel_widths')!)).toEqual({ left: 300, right: 280 });
  });
});

describe('dragging a panel edge', () => {
  it.each([
    // side, start width, pointer moved by, outlet width, right panel width, expected width
    ['left', 260, 50, 600, null, 310],
    ['left', 260, 50, 482, null, 280], // 20 px of centre slack
    ['left', 260, 50, 482, 270, 310], // plus 30 px of right-panel slack
    ['left', 260, 400, null, null, 480], // no outlet: only the panel's maximum
    ['left', 260, -100, 600, null, 200], // never below the minimum
    ['right', 260, -40, 600, null, 300], // the right panel grows leftwards
    ['right', 260, -40, 462, null, 260], // no slack at all
  ] as const)('%s from %i by %i px (outlet %s, right %s) gives %i', (side, start, moved, outletWidth, rightPanelWidth, expected) => {
    const [min, max] = side === 'left' ? [200, 480] : [240, 400];
    const limit = Math.min(max, dragMaximum(side, start, { outletWidth, rightPanelWidth }));
    expect(draggedWidth(side, start, 500, 500 + moved, min, limit)).toBe(expected);
  });
});
