// The data layer's public surface: the REST client and its errors, records and their codecs,
// the dispatch envelope, dates, roles and permissions, notification settings, the stores, the
// signed-in session, the realtime connection with its dispatch handling, and the syncs.

export { apiRequest, type ApiRequest } from './api/apiRequest';
export {
  ApiError,
  ApiErrorCode,
  NetworkError,
  NETWORK_ERROR_MARKERS,
  isApiErrorCode,
  isNetworkErrorMessage,
  parseApiErrorBody,
  type ApiErrorBody,
} from './api/apiErrors';
export {
  notifySessionExpired,
  resetSessionExpiredNotice,
  sessionEndReason,
  setSessionExpiredHandler,
  type SessionEndReason,
} from './api/sessionExpiry';

export { entityStore, indexRecords, type EntityState, type Identified } from './helpers/entityStore';
export { camelizeKeys, snakeizeKeys, toCamelKey, toSnakeKey } from './helpers/keyCase';
export { randomId } from './helpers/randomId';
export { RESEND_COOLDOWN_SECONDS, useCountdown } from './helpers/useCountdown';
export { stopEvent } from './helpers/stopEvent';
export { useWindowActive } from './helpers/useWindowActive';

export {
  dayKey,
  formatDayLabel,
  formatFullDate,
  formatMonthLabel,
  monthKey,
  msToIso,
  todayKey,
  yesterdayKey,
} from './dates/dates';
export { TIME_ZONE_GROUPS, type TimeZoneGroup } from './dates/timeZoneGroups';
export {
  findTimeZoneGroup,
  formatUtcOffset,
  safeTimeZone,
  timeZoneOptions,
  utcOffsetLabel,
  zoneOffsetMinutes,
  type TimeZoneOption,
} from './dates/timeZones';
export { formatEventRange, msToZonedDateTime, zonedDateTimeToMs } from './dates/zonedTime';

export { MemberRole, canActOnMember, canAssignRole, normalizeRole, outranks, rankAtLeast } from './permissions/memberRole';
export { Permission, defaultPermissionsForRole, hasPermission, permissionsAfterRoleChange } from './permissions/permission';

export { UNRECOGNIZED, type Codec, type DeepPartial } from './records/codec';
export { compareIds, decimalToBigInt } from './records/ids';
export type { OneOf } from './records/oneOf';
export * from './records/users';
export * from './records/messages';
export * from './records/channels';
export * from './records/attachments';
export * from './records/personalState';
export * from './records/serverEvents';
export * from './records/voicePresence';
export * from './records/globalVoice';
export * from './records/serverRoles';
export * from './records/notificationSettings';
export * from './realtime/dispatchPayloads';
export {
  DISPATCH_CASE_NAMES,
  DispatchEvent,
  DispatchStreamType,
  GlobalVoiceLegacyEvent,
  dispatchStreamTypeFromJSON,
  dispatchStreamTypeToJSON,
  type DispatchCase,
  type DispatchPayload,
} from './realtime/dispatchEvent';

export {
  DEFAULT_NOTIFICATION_SETTING,
  dmNotificationScopeKey,
  notificationScopeKey,
  notificationSettingFor,
  serverNotificationScopeKey,
  type NotificationSettingValue,
} from './notifications/notificationScopes';
export { fetchNotificationSettings, saveNotificationSetting } from './notifications/notificationSettingsApi';
export { useNotificationSettingsStore } from './notifications/useNotificationSettingsStore';
export {
  isDmMuted,
  loadNotificationSettings,
  serverNotificationSetting,
  setDmMuted,
  setServerMuted,
  updateNotificationSetting,
  useDmNotificationsEnabled,
  useDmNotificationsOn,
  useServerNotificationsEnabled,
  useServerNotificationsOn,
} from './notifications/notificationSettings';

export { useServersStore, type Server } from './stores/useServersStore';
export { useChannelsStore, type ServerChannel } from './stores/useChannelsStore';
export { useDmChannelsStore, type DmConversation, type DmRecipient } from './stores/useDmChannelsStore';
export { useServerInboxStore, type ServerInboxEntry } from './stores/useServerInboxStore';
export { useUsersStore } from './stores/useUsersStore';
export { useMembershipsStore } from './stores/useMembershipsStore';
export { useMessageListStore } from './stores/useMessageListStore';
export { heldMembers, useMembersStore, type ServerMember } from './stores/useMembersStore';
export { useJoinRequestCountsStore } from './stores/useJoinRequestCountsStore';
export {
  compareServerEvents,
  useServerEventsStore,
  type ServerEventView,
  type ServerEventsStatus,
} from './stores/useServerEventsStore';
export { useServerEventsSeenStore } from './stores/useServerEventsSeenStore';
export { useClockStore } from './stores/useClockStore';
export { useGlobalVoiceSessionsStore } from './stores/useGlobalVoiceSessionsStore';
export {
  toPresenceParticipant,
  useVoicePresenceStore,
  voicePresenceKey,
  type ChannelPresence,
  type LegacyParticipantEvent,
  type VoicePresenceParticipant,
} from './stores/useVoicePresenceStore';
export { useBlocksStore, type BlockedUser } from './stores/useBlocksStore';
export { EMOJI_SKIN_TONE_KEY, readStoredSkinTone, useEmojiSkinToneStore, type EmojiSkinTone } from './stores/useEmojiSkinToneStore';
export { useServerScreenRequestStore } from './stores/useServerScreenRequestStore';
export { useUnlockDialogStore } from './stores/useUnlockDialogStore';
export { useChannelLocksStore, type ChannelBlock } from './stores/useChannelLocksStore';
export { useUserPopoverStore, type PopoverFallbackUser, type UserPopoverTarget } from './stores/useUserPopoverStore';
export { useVoicePanelMetaStore, type VoicePanelMeta } from './stores/useVoicePanelMetaStore';

export { toDmConversation } from './stores/useDmChannelsStore';
export { toServerEvent } from './stores/useServerEventsStore';

export { useSessionStore, type SessionState } from './session/useSessionStore';
export { setSignOutContext, signOut, type SignOutContext, type SignOutRoom } from './session/signOut';

export { LOCAL_POST_ID_PREFIX, isoOrFallback, pendingPostFromSendResult, postFromMessage, toPost } from './messages/post';
export type { Post, PostFields, SendMessageResult } from './messages/post';
export { isNewerMessageId, useMessagesStore, type EditingPost, type MessagesState } from './messages/useMessagesStore';

export { realtimeGatewayUrl } from './realtime/gatewayUrl';
export { channelStream, personalChannel, serverHintChannel, voicePresenceChannel } from './realtime/channelNames';
export { fetchConnectionToken, fetchSubscriptionToken } from './realtime/realtimeTokens';
export { getRealtimeClient } from './realtime/realtimeClient';
export { detachPersonalDispatch, syncPersonalDispatchSubscription } from './realtime/personalDispatch';
export { dropChannelDispatchSubscription, syncChannelDispatchSubscription } from './realtime/channelDispatch';
export {
  addVoicePresenceListener,
  addVoicePresenceListener as onVoicePresencePublication,
  subscribeVoicePresence,
  unsubscribeVoicePresence,
} from './realtime/voicePresenceSubscription';
export {
  clearServerHintSubscriptions,
  handleServerHintEvent,
  parseServerHintEvent,
  setServerHintHandlers,
  syncServerHintSubscriptions,
  type ServerHintHandlers,
} from './realtime/serverHintSubscriptions';
export { parseDispatchEvent } from './realtime/parseDispatchEvent';
export { handleDispatchEvent, handleDispatchPublication, isActiveChannel } from './realtime/handleDispatchEvent';
export { DISPATCH_SEEN_CAP, DISPATCH_SEEN_MAX_AGE_MS, clearSeenDispatchEvents, markDispatchEventSeen } from './realtime/dispatchSeen';
export { checkPersonalStreamVersion } from './realtime/personalStreamVersion';
export { setPersonalDispatchHandlers, type PersonalDispatchHandlers } from './realtime/personalDispatchHandlers';
export { onMessageDispatch, type MessageDispatchNotice } from './realtime/messageDispatch';
export { provideRealtimeNeighbours, type RealtimeNeighbours } from './realtime/realtimeNeighbours';
export { runLogged } from './realtime/runLogged';
export { handleServerMemberRemoved } from './realtime/realtimeHandlers';
export { setupRealtimeHandlers } from './realtime/setupRealtimeHandlers';
export { REALTIME_RESET_STEPS, resetRealtimeState } from './realtime/resetRealtimeState';
export {
  enableMentionNotifier,
  setRealtimeUser,
  takeInitialInboxPull,
  takeInitialPersonalPull,
} from './realtime/signedInRealtime';

export { SYNC_MAX_PAGES, SYNC_PAGE_SIZE } from './sync/pagedPull';
export { resetSyncCursors } from './sync/syncCursors';
export { applyPersonalStateDelta, pullPersonalState } from './sync/personalSync';
export { applyServerChannelInboxDelta, channelInboxPullsSettled, pullAllServerChannelInboxes, pullServerChannelInbox } from './sync/channelInboxSync';
export { fetchPersonalSyncPage, fetchServerChannelInboxSyncPage } from './sync/syncRequests';
export { personalStateDeltaFromJSON, personalSyncPageFromJSON, serverChannelInboxSyncPageFromJSON } from './sync/syncPages';
export type { PersonalStateDelta, PersonalSyncPage, ServerChannelInboxDelta, ServerChannelInboxSyncPage } from './sync/syncPages';
export { useChannelInboxStore, type ChannelInboxEntry } from './sync/useChannelInboxStore';
