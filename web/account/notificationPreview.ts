import type { User } from '../data/records/users';
import { userName } from '../data/records/userName';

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
    title: showSenderName ? name : 'Vorn уведомление',
    message: showSenderName && showMessagePreview ? 'Привет! Как дела?' : 'У вас новое сообщение',
    showsUserAvatar: showSenderName && me !== null,
  };
}
