import { apiRequest } from '../api/apiRequest';
import {
  ListNotificationSettingsResponse,
  UpdateNotificationSettingResponse,
  type NotificationSetting,
} from '../records/notificationSettings';
import { notificationScopeKey, type NotificationSettingValue } from './notificationScopes';

const SETTINGS_PATH = '/api/v1/notifications/settings';

const flagsOf = ({ muted, desktop, sound }: NotificationSettingValue): NotificationSettingValue => ({ muted, desktop, sound });

/** Every stored setting of the signed-in user, by scope key (all scope types, unknown ones under -1). */
export async function fetchNotificationSettings(): Promise<Record<string, NotificationSettingValue>> {
  const { settings } = ListNotificationSettingsResponse.fromJSON(await apiRequest({ method: 'GET', path: SETTINGS_PATH }));
  return Object.fromEntries(
    settings.map((setting: NotificationSetting) => [notificationScopeKey(setting.scopeType, setting.scopeId), flagsOf(setting)]),
  );
}

/** Saves a scope's whole setting; answers what the service stored (what was sent when it does not say). */
export async function saveNotificationSetting(
  scopeType: number,
  scopeId: string,
  setting: NotificationSettingValue,
): Promise<NotificationSettingValue> {
  const reply = await apiRequest({
    method: 'PUT',
    path: SETTINGS_PATH,
    body: JSON.stringify({ scope_type: scopeType, scope_id: scopeId, ...flagsOf(setting) }),
  });
  const saved = UpdateNotificationSettingResponse.fromJSON(reply).setting;
  return flagsOf(saved ?? setting);
}
