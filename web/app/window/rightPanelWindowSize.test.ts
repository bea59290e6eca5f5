import { fakeBridge } from '../../platform/testing/fakeBridge';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { FakeWindowFacility } from '../../platform/testing/fakeWindowFacility';
import { useUserSettingsStore } from '../../platform/settings/useUserSettingsStore';
import { queueWindowPanelSync } from './rightPanelWindowSize';
import { syncWindowMinSize } from '../../ui/layout/windowMinSize';

let win: FakeWindowFacility;
const state = () => useUserSettingsStore.getState();

function wish(visible: boolean) {
  useUserSettingsStore.setState((s) => {
    s.settings.ui.rightPanelVisible = visible;
  });
}

beforeEach(() => {
  win = new FakeWindowFacility();
  win.install();
  localStorage.setItem('vorn_panel_widths', '{"left": 260, "right": 300}');
  // 1000 x 700 logical pixels at 150 %, on a 2560 x 1440 monitor.
  win.scale = 1.5;
  win.inner = { width: 1500, height: 1050 };
  win.position = { x: 300, y: 100 };
  win.monitor = { name: 'M', scaleFactor: 1.5, position: { x: 0, y: 0 }, size: { width: 2560, height: 1440 } };
  win.layOutPage();
  state().reset();
  state().setRightPanelRendered(false);
});

afterEach(() => {
  fakeBridge.reset();
  localStorage.clear();
  vi.restoreAllMocks();
});

describe('opening the right panel', () => {
  it('grows the window by the panel width in physical pixels', async () => {
    wish(true);
    await queueWindowPanelSync();
    expect(win.inner).toEqual({ width: 1950, height: 1050 });
    expect(win.position).toEqual({ x: 300, y: 100 });
    expect(win.minSize).toEqual({ width: 918, height: 640 });
    expect(state().rightPanelRendered).toBe(true);
  });

  it('moves the window left by what would cross the monitor edge', async () => {
    win.position = { x: 210, y: 100 }; // 210 + 1500 + 450 = 2160: 100 past a 2060 px edge
    win.monitor = { ...win.monitor!, size: { width: 2060, height: 1440 } };
    wish(true);
    await queueWindowPanelSync();
    expect(win.inner.width).toBe(1950);
    expect(win.position).toEqual({ x: 110, y: 100 });
  });

  it('shows the panel inside the window when there is no room to the left', async () => {
    win.position = { x: 50, y: 100 };
    win.monitor = { ...win.monitor!, size: { width: 1900, height: 1440 } };
    wish(true);
    await queueWindowPanelSync();
    expect(win.inner.width).toBe(1500);
    expect(win.position.x).toBe(50);
    expect(win.minSize).toEqual({ width: 918, height: 640 });
    expect(state().rightPanelRendered).toBe(true);
  });

  it('touches no size while the window is maximised', async () => {
    win.maximized = true;
    wish(true);
    await queueWindowPanelSync();
    expect(win.inner.width).toBe(1500);
    expect(win.minSize).toBeNull();
    expect(state().rightPanelRendered).toBe(true);
  });
});

describe('closing the right panel', () => {
  it.each([
    [1950, 1500],
    [1100, 993], // never narrower than 662 logical pixels
  ])('from %i physical pixels leaves %i', async (width, expected) => {
    win.inner = { width, height: 1050 };
    win.layOutPage();
    state().setRightPanelRendered(true);
    wish(false);
    await queueWindowPanelSync();
    expect(win.inner).toEqual({ width: expected, height: 1050 });
    expect(state().rightPanelRendered).toBe(false);
  });
});

it('runs two quick toggles one after the other', async () => {
  const order: string[] = [];
  let releaseFirst!: () => void;
  const firstHeld = new Promise<void>((resolve) => (releaseFirst = resolve));
  fakeBridge.handle('plugin:window|set_size', async ({ value }) => {
    const size = (value as { Physical: { width: number; height: number } }).Physical;
    order.push(`size start ${size.width}`);
    if (order.length === 1) await firstHeld;
    win.inner = size;
    order.push('size end');
    return null;
  });
  wish(true);
  const opening = queueWindowPanelSync();
  await vi.waitFor(() => expect(order).toEqual(['size start 1950']));
  wish(false);
  const closing = queueWindowPanelSync();
  releaseFirst();
  await Promise.all([opening, closing]);
  expect(order).toEqual(['size start 1950', 'size end', 'size start 1500', 'size end']);
});

it('logs a failed run and keeps the chain going', async () => {
  const log = vi.spyOn(console, 'error').mockImplementation(() => undefined);
  fakeBridge.handle('plugin:window|current_monitor', () => {
    throw 'no monitor';
  });
  wish(true);
  await queueWindowPanelSync();
  expect(log).toHaveBeenCalledWith('[WindowPanelSync] panel sync failed', 'no monitor');
  win.install();
  await queueWindowPanelSync();
  expect(state().rightPanelRendered).toBe(true);
});

describe('syncWindowMinSize', () => {
  it.each([
    [1500, 1.5, true, 902, 918],
    [1500, 1.5, false, 511, 527],
    [990, 1.5, true, 511, 527], // 660 logical pixels: the narrow layout
  ])('inner %i at scale %s, right panel %s: layout %i, minimum %i', async (width, scale, right, layout, minimum) => {
    win.inner = { width, height: 900 };
    win.scale = scale;
    await expect(syncWindowMinSize(right)).resolves.toBe(layout);
    expect(win.minSize).toEqual({ width: minimum, height: 640 });
  });
});
