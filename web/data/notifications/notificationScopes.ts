import { NotificationScopeType } from '../records/notificationSettings';

/** What the user wants for one scope. */
export interface NotificationSettingValue {
  muted: boolean;
  /** Show a desktop notification. */
  desktop: boolean;
  /** Play the notification sound. */
  sound: boolean;
}

/** The setting of every scope without an entry, and of all scopes before the settings are loaded. */
export const DEFAULT_NOTIFICATION_SETTING: Readonly<NotificationSettingValue> = Object.freeze({
  muted: false,
  desktop: true,
  sound: true,
});

/** The scope type's number, ":" and the scope id. */
export function notificationScopeKey(scopeType: number, scopeId = '0'): string {
  return `${scopeType}:${scopeId}`;
}

export function dmNotificationScopeKey(channelId: string): string {
  return notificationScopeKey(NotificationScopeType.NOTIFICATION_SCOPE_TYPE_DM, channelId);
}

export function serverNotificationScopeKey(serverId: string): string {
  return notificationScopeKey(NotificationScopeType.NOTIFICATION_SCOPE_TYPE_SERVER, serverId);
}

export function notificationSettingFor(
  byScope: Readonly<Record<string, NotificationSettingValue>>,
  key: string,
): Readonly<NotificationSettingValue> {
  return Object.hasOwn(byScope, key) ? byScope[key] : DEFAULT_NOTIFICATION_SETTING;
}
