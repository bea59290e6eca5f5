import type { AppRouter } from '../router/router';

type ServerRemovalRegistry = (listener: (serverId: string) => void) => () => void;

/** Leaves the pages of a server the user no longer belongs to, once per removal in flight. */
export function redirectHomeOnServerRemoval(router: AppRouter, onServerRemoved: ServerRemovalRegistry): void {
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
