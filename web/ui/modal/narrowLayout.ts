import { createElement, useSyncExternalStore } from 'react';
import { IconButton } from '../buttons/IconButton';

// The narrow layout as the modal sees it; the modal reads it only from here.
const NARROW_QUERY = '(max-width: 661px)';

function isNarrow(): boolean {
  return typeof window.matchMedia === 'function' ? window.matchMedia(NARROW_QUERY).matches : window.innerWidth <= 661;
}

function subscribe(notify: () => void) {
  if (typeof window.matchMedia !== 'function') {
    window.addEventListener('resize', notify);
    return () => window.removeEventListener('resize', notify);
  }
  const query = window.matchMedia(NARROW_QUERY);
  query.addEventListener('change', notify);
  return () => query.removeEventListener('change', notify);
}

/** True while the window is at most 661 px wide. */
export function useIsMobile(): boolean {
  return useSyncExternalStore(subscribe, isNarrow, () => false);
}

/** The back arrow of the narrow layout; on a wider window it takes no space at all. */
export function MobileBackButton({ onClick }: { onClick: () => void }) {
  return useIsMobile() ? createElement(IconButton, { iconName: 'left', isControl: true, onClick }) : null;
}
