import { useEffect } from 'react';
import { removeBootOverlay } from '../bootOverlay';

/**
 * The boot overlay leaves when the fallback of the first navigation unmounts. When that
 * navigation has already finished by the time the tree first mounts, the fallback is never
 * shown; then the overlay leaves with the first page instead of staying for good.
 */
export function useBootOverlayExit(router: { state: { initialized: boolean } }): void {
  useEffect(() => {
    if (router.state.initialized) removeBootOverlay();
  }, [router]);
}
