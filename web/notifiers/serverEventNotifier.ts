import { formatEventRange } from '../data/dates/zonedTime';
import { serverNotificationSetting } from '../data/notifications/notificationSettings';
import { useSessionStore } from '../data/session/useSessionStore';
import type { ServerEventView } from '../data/stores/useServerEventsStore';
import { useServersStore } from '../data/stores/useServersStore';
import { isServerEventUnseen } from '../servers/serverEvents';
import { isInDesktopShell } from '../platform/bridge/platform';
import { currentLanguage, t } from '../platform/i18n/i18n';
import { useUserSettingsStore } from '../platform/settings/useUserSettingsStore';
import { showDesktopNotification } from './desktopToast';
import { NotificationSound } from './notificationSound';
import { serverAlert, serverEventIsNews } from './notifierDecisions';

const PREFIX = 'serverEventNotifier';
const sound = new NotificationSound(PREFIX);
const notified = new Set<string>();

/** Tells the user of a server event that is new to them, once. */
export function notifyServerEvent(event: ServerEventView): void {
  const me = useSessionStore.getState().me;
  const news = serverEventIsNews(event, {
    myUserId: me ? String(me.id) : null,
    now: Date.now(),
    unseen: isServerEventUnseen(event.serverId, event.createdAt),
    alreadyNotified: notified.has(event.id),
  });
  if (!news) return;
  notified.add(event.id);
  const alert = serverAlert(useUserSettingsStore.getState().settings.notifications, serverNotificationSetting(event.serverId));
  if (alert.sound) sound.play();
  if (!alert.toast || !isInDesktopShell) return;
  const server = useServersStore.getState().getById(event.serverId);
  const language = currentLanguage();
  showDesktopNotification({
    title: t('events.notification.title', { server: server?.name ?? '' }),
    body: `${event.name} · ${formatEventRange(event.startsAt, event.endsAt, server?.timezone, language)}`,
    target: `server-event:${event.serverId}`,
  }).catch((error: unknown) => console.error(`[${PREFIX}] toast failed`, error));
}

export function clearNotifiedServerEvents(): void {
  notified.clear();
}
