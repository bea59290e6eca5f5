import { isInDesktopShell } from '../../platform/bridge/platform';
import { currentAppWindow } from '../../platform/facilities/appWindow';

/** The window is created hidden; shows and focuses it once the page can be seen. */
export async function showMainWindowAtBoot(): Promise<void> {
  if (!isInDesktopShell) return;
  try {
    await currentAppWindow.show();
    await currentAppWindow.setFocus();
  } catch (error) {
    console.error('[WindowState] failed to show window at boot', error);
  }
}
