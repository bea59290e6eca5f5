import { whenNeighbourProvided } from '../../data/realtime/realtimeNeighbours';
import type { AppRouter } from '../router/router';

/**
 * Leaves the pages of a server the user no longer belongs to, once per removal in flight;
 * installed as soon as the servers feature provides its removal listeners, whenever it loads.
 */
export function redirectHomeOnServerRemoval(router: AppRouter): void {
  whenNeighbourProvided('onServerRemoved', (onServerRemoved) => listenForRemovals(router, onServerRemoved));
}

function listenForRemovals(router: AppRouter, onServerRemoved: (listener: (serverId: string) => void) => () => void): void {
  let redirecting: string | null = null;
  onServerRemoved((serverId) => {
    if (serverId === redirecting) return;
    const path = router.state.location.pathname;
    if (path !== `/${serverId}` && !path.startsWith(`/${serverId}/`)) return;
    redirecting = serverId;
    void router.navigate('/home', { replace: true }).finally(() => {
      if (redirecting === serverId) redirecting = null;
    });
  });
}
