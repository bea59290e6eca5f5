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
 * The changes of one scope still waiting for the service, and what the service last confirmed
 * for it. Changes are numbered in the order the user made them.
 */
interface ScopeChanges {
  confirmed: NotificationSettingValue;
  confirmedOrder: number;
  pending: { order: number; value: NotificationSettingValue }[];
  /** The entry this bookkeeping last put in the store; anything else there came from a reload or a sign-out. */
  shown: NotificationSettingValue;
}

const changesByScope = new Map<string, ScopeChanges>();
let changeCount = 0;

// The newest of the user's changes that is still standing: the latest pending one, unless a later
// change has already been confirmed. With nothing pending, the last confirmed value.
function standingValue(changes: ScopeChanges): NotificationSettingValue {
  const newest = changes.pending.at(-1);
  return newest && newest.order > changes.confirmedOrder ? newest.value : changes.confirmed;
}

// Bookkeeping starts afresh when the store's entry is no longer the one it last wrote.
function changesOf(key: string, current: NotificationSettingValue): ScopeChanges {
  const known = changesByScope.get(key);
  if (known && known.shown === store.getState().byScope[key]) return known;
  const fresh = { confirmed: current, confirmedOrder: 0, pending: [], shown: current };
  changesByScope.set(key, fresh);
  return fresh;
}

function show(key: string, changes: ScopeChanges, value: NotificationSettingValue) {
  store.getState().setScope(key, value);
  changes.shown = store.getState().byScope[key];
}

/**
 * Changes a scope's setting at once and saves it. Overlapping changes of one scope settle in the
 * user's order whatever order the replies come in: a refusal falls back to the newest change still
 * standing, or to the last value the service confirmed, never to an optimistic value whose save
 * failed. A reload or a sign-out in between is never undone by a request that was in flight.
 */
export async function updateNotificationSetting(
  scopeType: number,
  scopeId: string,
  change: Partial<NotificationSettingValue>,
): Promise<NotificationSettingValue> {
  const key = notificationScopeKey(scopeType, scopeId);
  const current = notificationSettingFor(store.getState().byScope, key);
  const changes = changesOf(key, current);
  const order = ++changeCount;
  const next = { ...current, ...change };
  changes.pending.push({ order, value: next });
  show(key, changes, next);

  const settle = (saved?: NotificationSettingValue) => {
    changes.pending = changes.pending.filter((pending) => pending.order !== order);
    if (saved && order > changes.confirmedOrder) {
      changes.confirmed = saved;
      changes.confirmedOrder = order;
    }
    const current = changesByScope.get(key) === changes;
    if (current && store.getState().byScope[key] === changes.shown) show(key, changes, standingValue(changes));
    if (current && changes.pending.length === 0) changesByScope.delete(key);
  };
  try {
    const saved = await saveNotificationSetting(scopeType, scopeId, next);
    settle(saved);
    return saved;
  } catch (error) {
    settle();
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
