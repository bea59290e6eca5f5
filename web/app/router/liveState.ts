import { loadNotificationSettings } from '../../data/notifications/notificationSettings';
import { syncPersonalDispatchSubscription } from '../../data/realtime/personalDispatch';
import { realtimeNeighbours } from '../../data/realtime/realtimeNeighbours';
import { runLogged } from '../../data/realtime/runLogged';
import { syncServerHintSubscriptions } from '../../data/realtime/serverHintSubscriptions';
import { setupRealtimeHandlers } from '../../data/realtime/setupRealtimeHandlers';
import {
  enableMentionNotifier,
  setRealtimeUser,
  takeInitialInboxPull,
  takeInitialPersonalPull,
} from '../../data/realtime/signedInRealtime';
import { pullAllServerChannelInboxes } from '../../data/sync/channelInboxSync';
import { pullPersonalState } from '../../data/sync/personalSync';
import { useSessionStore } from '../../data/session/useSessionStore';
import { signedInStep } from './signedInStep';
// The notifiers are in place before the live state starts them.
import '../../notifiers';

// What the loaders start in the background for a signed-in user: the realtime connection, the
// pulls and the subscriptions. A module of its own, loaded only once someone is signed in, so a
// signed-out start carries none of the realtime client. Nothing here is awaited by the loaders.

/**
 * The user's live state (the root loader, once the user's settings are in). The flags of the
 * realtime layer keep the first personal pull to one per sign-in however often this runs.
 */
export function startLiveState(userId: string): void {
  runLogged('setupRealtimeHandlers', setupRealtimeHandlers);
  setRealtimeUser(userId);
  runLogged('syncPersonalDispatchSubscription', () => syncPersonalDispatchSubscription(userId));
  signedInStep('loadBlocks', userId, (loadBlocks) => runLogged('loadBlocks', loadBlocks));
  runLogged('loadNotificationSettings', loadNotificationSettings);
  if (takeInitialPersonalPull()) {
    // The notifier takes the pulled state as its starting point, so it is armed only afterwards.
    void pullPersonalState()
      .catch((error: unknown) => console.error('initial pullPersonalState failed', error))
      .finally(() => realtimeNeighbours().enableDmNotifier?.());
  }
}

/** What depends on the user's servers (the application loader, on every run). */
export function refreshServerState(ids: readonly string[]): void {
  if (takeInitialInboxPull()) {
    // The mention notifier takes the pulled inboxes as its starting point.
    void pullAllServerChannelInboxes(ids)
      .catch((error: unknown) => console.error('initial pullAllServerChannelInboxes failed', error))
      .finally(enableMentionNotifier);
  } else {
    runLogged('pullAllServerChannelInboxes', () => pullAllServerChannelInboxes(ids));
  }
  runLogged('syncServerHintSubscriptions', () => syncServerHintSubscriptions(ids));
  const me = useSessionStore.getState().me;
  if (!me) return;
  signedInStep('ensureServerEventsSeenMark', String(me.id), (ensureMark) => {
    for (const id of ids) ensureMark(id);
  });
}
