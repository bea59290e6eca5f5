import type { User } from '../data/records/users';
import { userName } from '../data/records/userName';
import { t } from '../platform/i18n/i18n';

export interface NotificationPreview {
  title: string;
  message: string;
  /** The user's picture; otherwise the application logo. */
  showsUserAvatar: boolean;
}

interface PreviewInput {
  me: Pick<User, 'displayName' | 'username'> | null;
  showSenderName: boolean;
  showMessagePreview: boolean;
}

/** How a desktop notification will read with these preferences. */
export function notificationPreview({ me, showSenderName, showMessagePreview }: PreviewInput): NotificationPreview {
  const name = (me && userName(me)) || 'Vorn';
  return {
    title: showSenderName ? name : t('desktopNotification.anonymousTitle'),
    message: showSenderName && showMessagePreview ? t('accountSettings.notifications.previewMessage') : t('desktopNotification.defaultBody'),
    showsUserAvatar: showSenderName && me !== null,
  };
}
