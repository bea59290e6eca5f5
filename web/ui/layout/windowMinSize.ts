import { isInDesktopShell } from '../../platform/bridge/platform';
import { currentAppWindow } from '../../platform/facilities/appWindow';
import {
  FULL_LAYOUT_WIDTH,
  MIN_SIZE_MARGIN,
  MOBILE_BREAKPOINT,
  NARROW_LAYOUT_WIDTH,
  WINDOW_MIN_HEIGHT,
} from './layoutConstants';

/** The layout width a window of this logical width needs. */
export function layoutWidthFor(logicalWidth: number, rightPanelShown: boolean): number {
  return logicalWidth <= MOBILE_BREAKPOINT || !rightPanelShown ? NARROW_LAYOUT_WIDTH : FULL_LAYOUT_WIDTH;
}

/**
 * Sets the window's minimum size for the layout (left alone while maximised or full
 * screen); answers the layout width it chose, 0 outside the shell.
 */
export async function syncWindowMinSize(rightPanelShown: boolean): Promise<number> {
  if (!isInDesktopShell) return 0;
  const [size, scale, maximized, fullscreen] = await Promise.all([
    currentAppWindow.innerSize(),
    currentAppWindow.scaleFactor(),
    currentAppWindow.isMaximized(),
    currentAppWindow.isFullscreen(),
  ]);
  const layoutWidth = layoutWidthFor(Math.floor(size.width / scale), rightPanelShown);
  if (!maximized && !fullscreen) {
    await currentAppWindow.setMinSize({ width: layoutWidth + MIN_SIZE_MARGIN, height: WINDOW_MIN_HEIGHT });
  }
  return layoutWidth;
}

/** `syncWindowMinSize` for callers that do not wait: a failure is logged. */
export function requestWindowMinSize(rightPanelShown: boolean): void {
  syncWindowMinSize(rightPanelShown).catch((error: unknown) =>
    console.error('[WindowPanelSync] failed to set the window minimum size', error),
  );
}
