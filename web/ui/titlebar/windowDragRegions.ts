import { currentAppWindow } from '../../platform/facilities/appWindow';

/** Marks an element whose press-and-move moves the window (the main window has no native frame). */
export const WINDOW_DRAG_ATTRIBUTE = 'data-window-drag-region';

/**
 * Hands a primary-button press on a drag region to the window manager, which then moves the
 * window with the pointer. One listener on the document serves every region, the boot
 * overlay's static title bar included.
 */
export function installWindowDragRegions(): void {
  document.addEventListener('mousedown', (event) => {
    if (event.button !== 0 || event.detail > 1) return;
    const target = event.target instanceof Element ? event.target : null;
    if (!target?.hasAttribute(WINDOW_DRAG_ATTRIBUTE)) return;
    event.preventDefault();
    currentAppWindow.startDragging().catch((error: unknown) => console.error('[WindowState] failed to start dragging', error));
  });
}
