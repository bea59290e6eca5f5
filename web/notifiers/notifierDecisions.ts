import type { NotificationSettingValue } from '../data/notifications/notificationScopes';
import type { DmRecipient } from '../data/stores/useDmChannelsStore';
import type { ServerEventView } from '../data/stores/useServerEventsStore';
import type { LastMessage } from './lastMessage';
import { t } from '../platform/i18n/i18n';

// The notifiers' decisions, apart from the stores and the shell they read.

/** The notification group of the user's settings. */
export interface NotificationPreferences {
  soundDmEnabled: boolean;
  showDmToast: boolean;
  showSenderName: boolean;
  showMessagePreview: boolean;
}

const dmDefaultBody = () => t('desktopNotification.defaultBody');
const dmAnonymousTitle = () => t('desktopNotification.anonymousTitle');
const dmNoNameTitle = () => t('desktopNotification.noNameTitle');

/**
 * Records each entry's new value and answers the ids whose value should notify: those that
 * `notifies` (old, new) while armed. Recorded ids that are gone are forgotten.
 */
export function takeChanges<T>(
  recorded: Map<string, T>,
  entries: Iterable<[string, T]>,
  armed: boolean,
  missing: T,
  notifies: (before: T, after: T) => boolean,
): string[] {
  const present = new Set<string>();
  const changed: string[] = [];
  for (const [id, value] of entries) {
    present.add(id);
    const before = recorded.has(id) ? (recorded.get(id) as T) : missing;
    recorded.set(id, value);
    if (armed && notifies(before, value)) changed.push(id);
  }
  for (const id of [...recorded.keys()]) if (!present.has(id)) recorded.delete(id);
  return changed;
}

/** The title and body of a direct-message notification; null when the last message is the user's own. */
export function dmNotificationText(
  preferences: NotificationPreferences,
  last: LastMessage | null,
  myUserId: string | null,
  recipients: readonly DmRecipient[],
): { title: string; body: string } | null {
  let title = '';
  let body = dmDefaultBody();
  if (last) {
    title = last.authorName;
    if (preferences.showSenderName && preferences.showMessagePreview && last.content !== '') body = last.content;
    if (myUserId && last.authorId === myUserId) return null;
  }
  if (!preferences.showSenderName) return { title: dmAnonymousTitle(), body: dmDefaultBody() };
  if (title === '') {
    const names = recipients.map((recipient) => recipient.displayName || recipient.username).filter((name) => name !== '');
    title = names.length > 0 ? names.join(', ') : dmNoNameTitle();
  }
  return { title, body };
}

/** What a mention or a server event may do in a server of this setting. */
export function serverAlert(preferences: NotificationPreferences, scope: Readonly<NotificationSettingValue>): { sound: boolean; toast: boolean } {
  if (scope.muted) return { sound: false, toast: false };
  return { sound: preferences.soundDmEnabled && scope.sound, toast: preferences.showDmToast && scope.desktop };
}

/** Whether a dispatched server event is news to the user. */
export function serverEventIsNews(
  event: ServerEventView,
  context: { myUserId: string | null; now: number; unseen: boolean; alreadyNotified: boolean },
): boolean {
  if (context.myUserId !== null && event.createdBy === context.myUserId) return false;
  return context.unseen && event.endsAt > context.now && !context.alreadyNotified;
}
