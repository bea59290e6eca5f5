import { useMessagesStore } from '../data/messages/useMessagesStore';
import { isInDesktopShell } from '../platform/bridge/platform';
import { currentAppWindow } from '../platform/facilities/appWindow';

// Whether the main window has the focus, as the shell reports it; outside the shell it always has.
let focused = true;
let tracking = false;
let release: (() => void) | null = null;

export const isAppWindowFocused = (): boolean => focused;

export async function startAppWindowFocusTracking(): Promise<void> {
  if (!isInDesktopShell || tracking) return;
  tracking = true;
  focused = await currentAppWindow.isFocused().catch(() => true);
  try {
    const unlisten = await currentAppWindow.onFocusChanged((now) => {
      focused = now;
    });
    // Stopped while the listener was being set up.
    if (tracking) release = unlisten;
    else unlisten();
  } catch (error) {
    console.error('[appWindowFocus] listen failed', error);
  }
}

export function stopAppWindowFocusTracking(): void {
  tracking = false;
  try {
    release?.();
  } catch (error) {
    console.error('[appWindowFocus] unlisten failed', error);
  }
  release = null;
  focused = true;
}

/** The user is looking at the channel: the window has the focus and the channel is the open one. */
export const isViewingChannel = (channelId: string): boolean => focused && useMessagesStore.getState().activeChannelId === channelId;
