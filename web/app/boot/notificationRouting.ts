import { useServerScreenRequestStore } from '../../data/stores/useServerScreenRequestStore';
import { listen } from '../../platform/bridge/bindings';
import { isInDesktopShell } from '../../platform/bridge/platform';
import type { AppRouter } from '../router/router';

const SERVER_EVENT_TARGET = 'server-event:';
const MENTION_TARGET = 'mention:';

/** Opens a server's events screen; a server already shown only switches its right panel. */
export function openServerEvents(router: AppRouter, serverId: string): void {
  useServerScreenRequestStore.getState().request(serverId, 'events');
  const shown = router.state.matches.some((match) => match.route.id === 'server' && match.params.serverId === serverId);
  if (!shown) void router.navigate(`/${serverId}`);
}

/** Routes the target of a clicked message notification: a server's events, a mentioned channel or a conversation. */
export function routeNotificationTarget(router: AppRouter, target: unknown): void {
  if (typeof target !== 'string' || target === '') return;
  if (target.startsWith(SERVER_EVENT_TARGET)) {
    openServerEvents(router, target.slice(SERVER_EVENT_TARGET.length));
  } else if (target.startsWith(MENTION_TARGET)) {
    const [serverId, channelId] = target.slice(MENTION_TARGET.length).split(':');
    if (serverId && channelId) void router.navigate(`/${serverId}/${channelId}`);
  } else {
    void router.navigate(`/direct/${target}`);
  }
}

function listenForLife(event: string, handler: (payload: unknown) => void): Promise<void> {
  return listen(event, ({ payload }) => handler(payload)).then(
    () => undefined,
    (error: unknown) => console.error(`[bridge] failed to listen to ${event}`, error),
  );
}

/** Routes clicked notifications for the life of the page; outside the shell there are none. */
export function installNotificationClickRouting(router: AppRouter): void {
  if (!isInDesktopShell) return;
  void listenForLife('dm:notification-clicked', (target) => routeNotificationTarget(router, target));
  void listenForLife('server-event:notification-clicked', (serverId) => {
    if (typeof serverId === 'string' && serverId !== '') openServerEvents(router, serverId);
  });
}
