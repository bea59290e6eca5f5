import { useEffect } from 'react';
import { FULL_LAYOUT_WIDTH, MOBILE_BREAKPOINT, MOBILE_MEDIA_QUERY } from '../../ui/layout/layoutConstants';
import { useUserSettingsStore } from '../../platform/settings/useUserSettingsStore';
import { queueWindowPanelSync } from './rightPanelWindowSize';
import { requestWindowMinSize } from '../../ui/layout/windowMinSize';

// A window between the narrow layout and the full one cannot hold the right panel: a
// user's wish to show it is dropped when their settings arrive.
function fitLoadedSettings(): void {
  const state = useUserSettingsStore.getState();
  const width = window.innerWidth;
  if (width > MOBILE_BREAKPOINT && width < FULL_LAYOUT_WIDTH && state.rightPanelRendered) {
    state.setRightPanelRendered(false);
    state.setRightPanelVisible(false);
    requestWindowMinSize(false);
  } else {
    requestWindowMinSize(state.rightPanelRendered);
  }
}

/** Always mounted: keeps the window's width and minimum size in step with the right panel. */
export function WindowPanelSync(): null {
  useEffect(() => {
    const store = useUserSettingsStore;
    if (store.getState().userId !== null) fitLoadedSettings();
    void queueWindowPanelSync();
    const stopUser = store.subscribe(
      (state) => state.userId,
      (userId) => {
        if (userId !== null) fitLoadedSettings();
      },
    );
    const stopWish = store.subscribe(
      (state) => state.settings.ui.rightPanelVisible,
      () => void queueWindowPanelSync(),
    );
    const narrow = typeof window.matchMedia === 'function' ? window.matchMedia(MOBILE_MEDIA_QUERY) : null;
    const leaveNarrow = (event: MediaQueryListEvent) => {
      if (!event.matches) requestWindowMinSize(store.getState().rightPanelRendered);
    };
    narrow?.addEventListener('change', leaveNarrow);
    return () => {
      stopUser();
      stopWish();
      narrow?.removeEventListener('change', leaveNarrow);
    };
  }, []);
  return null;
}
