import { enumCodec, enumeration, flag, int64, list, nested, recordCodec, type RecordOf } from './codec';

export const NotificationScopeType = {
  NOTIFICATION_SCOPE_TYPE_UNSPECIFIED: 0,
  NOTIFICATION_SCOPE_TYPE_GLOBAL: 1,
  NOTIFICATION_SCOPE_TYPE_SERVER: 2,
  NOTIFICATION_SCOPE_TYPE_DM: 3,
  NOTIFICATION_SCOPE_TYPE_VORN: 4,
  NOTIFICATION_SCOPE_TYPE_VOICE_JOIN_LEAVE: 5,
  UNRECOGNIZED: -1,
} as const;
const notificationScopeType = enumCodec(NotificationScopeType);
export const notificationScopeTypeFromJSON = notificationScopeType.fromJSON;
export const notificationScopeTypeToJSON = notificationScopeType.toJSON;

const notificationSettingFields = {
  scopeType: enumeration(notificationScopeType),
  /** The server's or the direct-message channel's id. */
  scopeId: int64(),
  muted: flag(),
  /** Show a desktop notification. */
  desktop: flag(),
  /** Play a sound. */
  sound: flag(),
};
export type NotificationSetting = RecordOf<typeof notificationSettingFields>;
export const NotificationSetting = recordCodec('NotificationSetting', notificationSettingFields);

const listNotificationSettingsResponseFields = { settings: list(NotificationSetting) };
export type ListNotificationSettingsResponse = RecordOf<typeof listNotificationSettingsResponseFields>;
export const ListNotificationSettingsResponse = recordCodec(
  'ListNotificationSettingsResponse',
  listNotificationSettingsResponseFields,
);

const updateNotificationSettingResponseFields = { setting: nested(NotificationSetting) };
export type UpdateNotificationSettingResponse = RecordOf<typeof updateNotificationSettingResponseFields>;
export const UpdateNotificationSettingResponse = recordCodec(
  'UpdateNotificationSettingResponse',
  updateNotificationSettingResponseFields,
);
