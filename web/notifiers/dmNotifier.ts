import { isDmMuted } from '../data/notifications/notificationSettings';
import { useSessionStore } from '../data/session/useSessionStore';
import { useDmChannelsStore, type DmConversation } from '../data/stores/useDmChannelsStore';
import { isInDesktopShell } from '../platform/bridge/platform';
import { useUserSettingsStore } from '../platform/settings/useUserSettingsStore';
import { avatarUrl } from '../ui/avatar';
import { isViewingChannel, startAppWindowFocusTracking, stopAppWindowFocusTracking } from './appWindowFocus';
import { avatarNotificationIcon } from './avatarNotificationIcon';
import { showDesktopNotification } from './desktopToast';
import { lastMessageOf } from './lastMessage';
import { NotificationSound } from './notificationSound';
import { dmNotificationText, takeChanges } from './notifierDecisions';

const PREFIX = 'dmNotifier';
const sound = new NotificationSound(PREFIX);
const counts = new Map<string, number>();
let armed = false;
let unsubscribe: (() => void) | null = null;

const unreadCounts = (conversations: Record<string, DmConversation>): Array<[string, number]> =>
  Object.values(conversations).map((conversation) => [conversation.id, conversation.unreadCount || 0]);

async function iconFor(conversation: DmConversation, author: { id: string; avatar?: string } | null): Promise<string | undefined> {
  const only = conversation.recipients.length === 1 ? conversation.recipients[0] : undefined;
  const address = author?.id && author.avatar ? avatarUrl(author.id, author.avatar) : only?.avatar ? avatarUrl(only.id, only.avatar) : undefined;
  return address ? avatarNotificationIcon(address) : undefined;
}

async function notify(conversation: DmConversation): Promise<void> {
  if (isViewingChannel(conversation.id) || isDmMuted(conversation.id)) return;
  const preferences = useUserSettingsStore.getState().settings.notifications;
  if (!preferences.soundDmEnabled && !preferences.showDmToast) return;
  const last = await lastMessageOf(conversation.id, PREFIX);
  const me = useSessionStore.getState().me;
  const text = dmNotificationText(preferences, last, me ? String(me.id) : null, conversation.recipients);
  if (!text) return;
  if (preferences.soundDmEnabled) sound.play();
  if (!preferences.showDmToast || !isInDesktopShell) return;
  const icon = preferences.showSenderName ? await iconFor(conversation, last && { id: last.authorId, avatar: last.authorAvatar }) : undefined;
  await showDesktopNotification({ ...text, target: conversation.id, icon }).catch((error: unknown) => console.error(`[${PREFIX}] toast failed`, error));
}

/** Follows the conversations' unread counts from their present values on. */
export function startDmNotifier(): void {
  unsubscribe?.();
  armed = false;
  void startAppWindowFocusTracking();
  counts.clear();
  takeChanges(counts, unreadCounts(useDmChannelsStore.getState().byId), false, 0, () => false);
  unsubscribe = useDmChannelsStore.subscribe((state) => {
    for (const id of takeChanges(counts, unreadCounts(state.byId), armed, 0, (before, after) => after > before)) void notify(state.byId[id]);
  });
}

/** From now on a growing count notifies; after the first personal pull. */
export function enableDmNotifier(): void {
  armed = true;
}

export function stopDmNotifier(): void {
  unsubscribe?.();
  unsubscribe = null;
  stopAppWindowFocusTracking();
  counts.clear();
  armed = false;
  sound.forgetLastPlay();
}
