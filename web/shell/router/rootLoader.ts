import { loadNotificationSettings } from '../../data/notifications/notificationSettings';
import { syncPersonalDispatchSubscription } from '../../data/realtime/personalDispatch';
import { realtimeNeighbours } from '../../data/realtime/realtimeNeighbours';
import { runLogged } from '../../data/realtime/runLogged';
import { setRealtimeUser, takeInitialPersonalPull } from '../../data/realtime/signedInRealtime';
import { setupRealtimeHandlers } from '../../data/realtime/setupRealtimeHandlers';
import { useSessionStore } from '../../data/session/useSessionStore';
import { pullPersonalState } from '../../data/sync/personalSync';
import { whenUserSettingsReady } from '../settings/useUserSettingsStore';

/**
 * Runs for every page: once a user is signed in, brings their live state up. Nothing it starts
 * is awaited, and the flags of the realtime layer keep the first personal pull to one per sign-in
 * however often the loader runs.
 */
export async function rootLoader(): Promise<null> {
  if (!useSessionStore.getState().me) await useSessionStore.getState().fetchMe();
  const me = useSessionStore.getState().me;
  if (!me) return null;

  const userId = String(me.id);
  const neighbours = realtimeNeighbours();
  neighbours.setEventsSeenUser?.(userId);
  // The user's settings are in place before anything that reads them starts.
  await whenUserSettingsReady();
  runLogged('setupRealtimeHandlers', setupRealtimeHandlers);
  setRealtimeUser(userId);
  runLogged('syncPersonalDispatchSubscription', () => syncPersonalDispatchSubscription(userId));
  runLogged('loadBlocks', () => neighbours.loadBlocks?.());
  runLogged('loadNotificationSettings', loadNotificationSettings);
  if (takeInitialPersonalPull()) {
    // The notifier takes the pulled state as its starting point, so it is armed only afterwards.
    void pullPersonalState()
      .catch((error: unknown) => console.error('initial pullPersonalState failed', error))
      .finally(() => realtimeNeighbours().enableDmNotifier?.());
  }
  return null;
}
