import { NotificationScopeType } from '../records/notificationSettings';
import {
  dmNotificationScopeKey,
  notificationScopeKey,
  notificationSettingFor,
  serverNotificationScopeKey,
  type NotificationSettingValue,
} from './notificationScopes';
import { fetchNotificationSettings, saveNotificationSetting } from './notificationSettingsApi';
import { useNotificationSettingsStore } from './useNotificationSettingsStore';

const store = useNotificationSettingsStore;

export async function loadNotificationSettings(): Promise<void> {
  store.getState().setAll(await fetchNotificationSettings());
}

/**
 * Changes a scope's setting at once and saves it. The answer, or the roll-back when the save
 * fails, is written only while the entry is still the one this change wrote: a newer change,
 * a reload or a sign-out in between is never undone by an older request.
 */
export async function updateNotificationSetting(
  scopeType: number,
  scopeId: string,
  change: Partial<NotificationSettingValue>,
): Promise<NotificationSettingValue> {
  const key = notificationScopeKey(scopeType, scopeId);
  const previous = notificationSettingFor(store.getState().byScope, key);
  const next = { ...previous, ...change };
  store.getState().setScope(key, next);
  const written = store.getState().byScope[key];
  const settle = (setting: NotificationSettingValue) => {
    if (store.getState().byScope[key] === written) store.getState().setScope(key, setting);
  };
  try {
    const saved = await saveNotificationSetting(scopeType, scopeId, next);
    settle(saved);
    return saved;
  } catch (error) {
    settle(previous);
    throw error;
  }
}

export function setDmMuted(channelId: string, muted: boolean): Promise<NotificationSettingValue> {
  return updateNotificationSetting(NotificationScopeType.NOTIFICATION_SCOPE_TYPE_DM, channelId, { muted });
}

export function setServerMuted(serverId: string, muted: boolean): Promise<NotificationSettingValue> {
  return updateNotificationSetting(NotificationScopeType.NOTIFICATION_SCOPE_TYPE_SERVER, serverId, { muted });
}

/** Read without subscribing (the direct-message notifier). */
export function isDmMuted(channelId: string): boolean {
  return notificationSettingFor(store.getState().byScope, dmNotificationScopeKey(channelId)).muted;
}

/** A server scope's whole setting, read without subscribing (the mention and event notifiers). */
export function serverNotificationSetting(serverId: string): Readonly<NotificationSettingValue> {
  return notificationSettingFor(store.getState().byScope, serverNotificationScopeKey(serverId));
}

/** True unless the conversation is muted (and true without a conversation). */
export function useDmNotificationsOn(channelId?: string | null): boolean {
  return store((state) => !channelId || !notificationSettingFor(state.byScope, dmNotificationScopeKey(channelId)).muted);
}

/** True unless the server is muted (and true without a server). */
export function useServerNotificationsOn(serverId?: string | null): boolean {
  return store((state) => !serverId || !notificationSettingFor(state.byScope, serverNotificationScopeKey(serverId)).muted);
}

// The names the feature screens use for the same two hooks.
export const useDmNotificationsEnabled = useDmNotificationsOn;
export const useServerNotificationsEnabled = useServerNotificationsOn;
