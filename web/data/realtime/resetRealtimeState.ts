import { useMessageListStore } from '../stores/useMessageListStore';
import { useBlocksStore } from '../stores/useBlocksStore';
import { useChannelLocksStore } from '../stores/useChannelLocksStore';
import { useDmChannelsStore } from '../stores/useDmChannelsStore';
import { useServerInboxStore } from '../stores/useServerInboxStore';
import { useNotificationSettingsStore } from '../notifications/useNotificationSettingsStore';
import { abandonRunningSyncs, resetSyncCursors } from '../sync/syncCursors';
import { useChannelInboxStore } from '../sync/useChannelInboxStore';
import { dropChannelDispatchSubscription } from './channelDispatch';
import { clearSeenDispatchEvents } from './dispatchSeen';
import { detachPersonalDispatch } from './personalDispatch';
import { closeRealtimeConnection } from './realtimeClient';
import { realtimeNeighbours } from './realtimeNeighbours';
import { runLogged } from './runLogged';
import { clearServerHintSubscriptions } from './serverHintSubscriptions';
import { forgetSignedInRealtime } from './signedInRealtime';
import { unsubscribeVoicePresence } from './voicePresenceSubscription';

const neighbours = realtimeNeighbours;

/**
 * What the signed-in user leaves behind, in order. The notifiers stop before the unread stores
 * are emptied, so emptying them notifies nothing. The connection goes last: its token and its
 * subscriptions are the user's, and no event of theirs may reach whoever signs in next.
 */
export const REALTIME_RESET_STEPS: ReadonlyArray<readonly [label: string, step: () => void]> = [
  ['resetSyncCursors', resetSyncCursors],
  ['abandonRunningSyncs', abandonRunningSyncs],
  ['reset message paging', () => useMessageListStore.getState().reset()],
  ['detachPersonalDispatch', detachPersonalDispatch],
  ['clearServerHintSubscriptions', clearServerHintSubscriptions],
  ['stopDmNotifier', () => neighbours().stopDmNotifier?.()],
  ['stopMentionNotifier', () => neighbours().stopMentionNotifier?.()],
  ['clear direct messages', () => useDmChannelsStore.getState().clear()],
  ['clear server inboxes', () => useServerInboxStore.getState().clear()],
  ['clear channel inboxes', () => useChannelInboxStore.getState().clear()],
  ['clearAttachmentCache', () => neighbours().clearAttachmentCache?.()],
  ['clear blocks', () => useBlocksStore.getState().clear()],
  // Which channels are locked or age-restricted is the user's: the next one may have unlocked them.
  ['clear channel locks', () => useChannelLocksStore.getState().clear()],
  ['clear notification settings', () => useNotificationSettingsStore.getState().clear()],
  ['resetServerEvents', () => neighbours().resetServerEvents?.()],
  ['clearNotifiedServerEvents', () => neighbours().clearNotifiedServerEvents?.()],
  ['clearSeenDispatchEvents', clearSeenDispatchEvents],
  ['clearEventsSeenMarks', () => neighbours().clearEventsSeenMarks?.()],
  ['setEventsSeenUser', () => neighbours().setEventsSeenUser?.(null)],
  ['forget the first pulls and the realtime user', forgetSignedInRealtime],
  ['dropChannelDispatchSubscription', dropChannelDispatchSubscription],
  ['unsubscribeVoicePresence', unsubscribeVoicePresence],
  ['closeRealtimeConnection', closeRealtimeConnection],
];

/** Clears the per-user realtime and notification state; every step runs even when one fails. */
export function resetRealtimeState(): void {
  for (const [label, step] of REALTIME_RESET_STEPS) runLogged(`resetRealtimeState: ${label}`, step);
}
