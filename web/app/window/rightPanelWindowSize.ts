import { isInDesktopShell } from '../../platform/bridge/platform';
import { currentAppWindow } from '../../platform/facilities/appWindow';
import { LAYOUT_WIDTH_WITHOUT_RIGHT_PANEL, MOBILE_BREAKPOINT } from '../../ui/layout/layoutConstants';
import { freezeOutletShell, releaseOutletShell } from '../../ui/layout/outletShell';
import { readPanelWidths } from '../../ui/layout/panelWidths';
import { useUserSettingsStore } from '../../platform/settings/useUserSettingsStore';
import { syncWindowMinSize } from '../../ui/layout/windowMinSize';

// The right panel is laid out beside the centre column, so showing it widens the window by
// the panel's width and hiding it narrows the window again. Sizes and positions of the
// window are physical pixels; the panel's width is logical and is scaled.

const setRendered = (rendered: boolean) => useUserSettingsStore.getState().setRightPanelRendered(rendered);

async function growForRightPanel(panelWidth: number): Promise<void> {
  const [size, position, scale, monitor] = await Promise.all([
    currentAppWindow.innerSize(),
    currentAppWindow.outerPosition(),
    currentAppWindow.scaleFactor(),
    currentAppWindow.currentMonitor(),
  ]);
  const growth = Math.round(panelWidth * scale);
  let x = position.x;
  if (monitor) {
    const overflow = position.x + size.width + growth - (monitor.position.x + monitor.size.width);
    if (overflow > 0) {
      if (position.x - monitor.position.x < overflow) {
        // No room to move left: show the panel inside the window as it is.
        setRendered(true);
        await syncWindowMinSize(true);
        return;
      }
      x = position.x - overflow;
    }
  }
  await currentAppWindow.setSize({ width: size.width + growth, height: size.height });
  if (x !== position.x) await currentAppWindow.setPosition({ x, y: position.y });
  await syncWindowMinSize(true);
  setRendered(true);
}

async function shrinkForRightPanel(panelWidth: number): Promise<void> {
  setRendered(false);
  await syncWindowMinSize(false);
  const [size, scale] = await Promise.all([currentAppWindow.innerSize(), currentAppWindow.scaleFactor()]);
  const width = Math.max(Math.round(size.width - panelWidth * scale), Math.round(LAYOUT_WIDTH_WITHOUT_RIGHT_PANEL * scale));
  await currentAppWindow.setSize({ width, height: size.height });
}

/** Brings the laid-out right panel (`rightPanelRendered`) in line with the user's wish, resizing the window. */
export async function syncRightPanelWindowSize(): Promise<void> {
  const { settings, rightPanelRendered } = useUserSettingsStore.getState();
  const wish = settings.ui.rightPanelVisible;
  if (wish === rightPanelRendered) return;
  if (!isInDesktopShell) {
    setRendered(wish);
    return;
  }
  const panelWidth = readPanelWidths().right;
  const [maximized, fullscreen] = await Promise.all([currentAppWindow.isMaximized(), currentAppWindow.isFullscreen()]);
  if (maximized || fullscreen || window.innerWidth <= MOBILE_BREAKPOINT) {
    setRendered(wish);
    return;
  }
  freezeOutletShell();
  try {
    await (wish ? growForRightPanel(panelWidth) : shrinkForRightPanel(panelWidth));
  } finally {
    requestAnimationFrame(releaseOutletShell);
  }
}

let chain: Promise<void> = Promise.resolve();

/** Runs `syncRightPanelWindowSize` after every run requested before; runs never overlap. */
export function queueWindowPanelSync(): Promise<void> {
  chain = chain
    .then(syncRightPanelWindowSize)
    .catch((error: unknown) => console.error('[WindowPanelSync] panel sync failed', error));
  return chain;
}
