import { describe, expect, it } from 'vitest';
import { placeContextMenu, placeSubmenu } from './menuPlacement';
import { isActivationKey, submenuKeyAction } from './menuKeys';

const viewport = { width: 1000, height: 800 };

function rect(left: number, top: number, width: number, height: number) {
  return { left, top, width, height, right: left + width, bottom: top + height };
}

describe('placeContextMenu', () => {
  it.each([
    ['opens at the pointer', { x: 100, y: 200 }, { width: 200, height: 300 }, { left: 100, top: 200 }],
    ['bottom-right corner keeps 8 px inside', { x: 995, y: 790 }, { width: 200, height: 300 }, { left: 792, top: 492 }],
    ['top-left corner keeps 8 px inside', { x: 2, y: 3 }, { width: 200, height: 300 }, { left: 8, top: 8 }],
    ['taller than the window starts 8 px below the top', { x: 100, y: 400 }, { width: 200, height: 900 }, { left: 100, top: 8 }],
    ['wider than the window starts 8 px from the left', { x: 500, y: 100 }, { width: 1200, height: 100 }, { left: 8, top: 100 }],
  ])('%s', (_name, anchor, panel, expected) => {
    expect(placeContextMenu(anchor, panel, viewport)).toEqual(expected);
  });

  it('stands at the anchor until the panel is measured', () => {
    expect(placeContextMenu({ x: 995, y: 790 }, null, viewport)).toEqual({ left: 995, top: 790 });
  });
});

describe('placeSubmenu', () => {
  it.each([
    ['to the right, 8 px above the item', rect(300, 200, 180, 32), { width: 200, height: 120 }, viewport, { toLeft: false, offsetY: -8, maxHeight: 400 }],
    ['near the right edge opens to the left', rect(700, 200, 180, 32), { width: 200, height: 120 }, viewport, { toLeft: true, offsetY: -8, maxHeight: 400 }],
    ['exactly fitting on the right stays right', rect(600, 200, 192, 32), { width: 200, height: 120 }, viewport, { toLeft: false, offsetY: -8, maxHeight: 400 }],
    ['many entries are limited to 400 px and pushed up', rect(300, 700, 180, 32), { width: 200, height: 1000 }, viewport, { toLeft: false, offsetY: -308, maxHeight: 400 }],
    ['a short window limits to its height less 16 px', rect(300, 100, 180, 32), { width: 200, height: 1000 }, { width: 1000, height: 300 }, { toLeft: false, offsetY: -92, maxHeight: 284 }],
    ['a window under 16 px gives no room at all', rect(0, 0, 180, 10), { width: 200, height: 100 }, { width: 1000, height: 10 }, { toLeft: false, offsetY: 8, maxHeight: 0 }],
  ])('%s', (_name, item, panel, view, expected) => {
    expect(placeSubmenu(item, panel, view)).toEqual(expected);
  });
});

describe('menu keys', () => {
  it.each([
    ['Enter', true, 'open'],
    [' ', true, 'open'],
    ['ArrowRight', false, 'open'],
    ['ArrowLeft', false, 'close'],
    ['ArrowDown', false, null],
    ['Escape', false, null],
  ])('%j', (key, activates, submenu) => {
    expect(isActivationKey(key)).toBe(activates);
    expect(submenuKeyAction(key)).toBe(submenu);
  });
});
