import { useSyncExternalStore } from 'react';
import { MOBILE_BREAKPOINT, MOBILE_MEDIA_QUERY } from './layoutConstants';

function isNarrow(): boolean {
  return window.innerWidth <= MOBILE_BREAKPOINT;
}

function subscribe(notify: () => void): () => void {
  if (typeof window.matchMedia !== 'function') {
    window.addEventListener('resize', notify);
    return () => window.removeEventListener('resize', notify);
  }
  const query = window.matchMedia(MOBILE_MEDIA_QUERY);
  query.addEventListener('change', notify);
  return () => query.removeEventListener('change', notify);
}

/** True while the window is at most 661 px wide: read from the width, then followed through the media query. */
export function useIsMobile(): boolean {
  return useSyncExternalStore(subscribe, isNarrow, () => false);
}
