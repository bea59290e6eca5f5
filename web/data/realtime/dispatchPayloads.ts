import { enumeration, flag, idList, int64, nested, optionalText, recordCodec, text, type RecordOf } from '../records/codec';
import { GlobalVoiceSession, globalVoiceEndReason } from '../records/globalVoice';
import { ChatMessage } from '../records/messages';
import { ServerEvent } from '../records/serverEvents';
import { serverRole } from '../records/serverRoles';
import { PublicUser } from '../records/users';
import { VoiceParticipant } from '../records/voicePresence';

// The payload records of the dispatch envelope's twenty cases.

const messageEventFields = { message: nested(ChatMessage) };
export type MessageCreatedEvent = RecordOf<typeof messageEventFields>;
export const MessageCreatedEvent = recordCodec('MessageCreatedEvent', messageEventFields);
export type MessageUpdatedEvent = RecordOf<typeof messageEventFields>;
export const MessageUpdatedEvent = recordCodec('MessageUpdatedEvent', messageEventFields);

const messageDeletedEventFields = { messageId: int64(), serverId: int64(), channelId: int64(), deletedAt: int64() };
export type MessageDeletedEvent = RecordOf<typeof messageDeletedEventFields>;
export const MessageDeletedEvent = recordCodec('MessageDeletedEvent', messageDeletedEventFields);

export type PersonalStateSyncRequiredEvent = Record<string, never>;
export const PersonalStateSyncRequiredEvent = recordCodec('PersonalStateSyncRequiredEvent', {});

const serverScopedEventFields = { serverId: int64() };
export type MyJoinRequestChangedEvent = RecordOf<typeof serverScopedEventFields>;
export const MyJoinRequestChangedEvent = recordCodec('MyJoinRequestChangedEvent', serverScopedEventFields);
export type ServerChannelInboxSyncRequiredEvent = RecordOf<typeof serverScopedEventFields>;
export const ServerChannelInboxSyncRequiredEvent = recordCodec('ServerChannelInboxSyncRequiredEvent', serverScopedEventFields);
export type ServerJoinRequestsChangedEvent = RecordOf<typeof serverScopedEventFields>;
export const ServerJoinRequestsChangedEvent = recordCodec('ServerJoinRequestsChangedEvent', serverScopedEventFields);
export type ServerStateSyncRequiredEvent = RecordOf<typeof serverScopedEventFields>;
export const ServerStateSyncRequiredEvent = recordCodec('ServerStateSyncRequiredEvent', serverScopedEventFields);

const serverMemberUpdatedEventFields = {
  serverId: int64(),
  userId: int64(),
  role: enumeration(serverRole),
  canUseGlobalVoice: flag(),
  canUseGroupVoice: flag(),
  tag: text(),
  moderatorScopeAllChannels: flag(),
  moderatorScopeChannelIds: idList(),
  voiceMuted: flag(),
};
export type ServerMemberUpdatedEvent = RecordOf<typeof serverMemberUpdatedEventFields>;
export const ServerMemberUpdatedEvent = recordCodec('ServerMemberUpdatedEvent', serverMemberUpdatedEventFields);

const userBlockCreatedEventFields = { user: nested(PublicUser), createdAt: int64() };
export type UserBlockCreatedEvent = RecordOf<typeof userBlockCreatedEventFields>;
export const UserBlockCreatedEvent = recordCodec('UserBlockCreatedEvent', userBlockCreatedEventFields);

const userBlockDeletedEventFields = { userId: int64() };
export type UserBlockDeletedEvent = RecordOf<typeof userBlockDeletedEventFields>;
export const UserBlockDeletedEvent = recordCodec('UserBlockDeletedEvent', userBlockDeletedEventFields);

const globalVoiceSessionStartedEventFields = {
  session: nested(GlobalVoiceSession),
  broadcasterUsername: text(),
  broadcasterAvatar: optionalText(),
  broadcasterDisplayName: optionalText(),
};
export type GlobalVoiceSessionStartedEvent = RecordOf<typeof globalVoiceSessionStartedEventFields>;
export const GlobalVoiceSessionStartedEvent = recordCodec('GlobalVoiceSessionStartedEvent', globalVoiceSessionStartedEventFields);

const globalVoiceSessionEndedEventFields = {
  sessionId: int64(),
  serverId: int64(),
  broadcasterUserId: int64(),
  endReason: enumeration(globalVoiceEndReason),
};
export type GlobalVoiceSessionEndedEvent = RecordOf<typeof globalVoiceSessionEndedEventFields>;
export const GlobalVoiceSessionEndedEvent = recordCodec('GlobalVoiceSessionEndedEvent', globalVoiceSessionEndedEventFields);

const serverEventChangedFields = { event: nested(ServerEvent) };
export type ServerEventCreatedEvent = RecordOf<typeof serverEventChangedFields>;
export const ServerEventCreatedEvent = recordCodec('ServerEventCreatedEvent', serverEventChangedFields);
export type ServerEventUpdatedEvent = RecordOf<typeof serverEventChangedFields>;
export const ServerEventUpdatedEvent = recordCodec('ServerEventUpdatedEvent', serverEventChangedFields);

const serverEventDeletedEventFields = {
  serverId: int64(),
  /** The deleted server event's id, not the envelope's. */
  eventId: int64(),
};
export type ServerEventDeletedEvent = RecordOf<typeof serverEventDeletedEventFields>;
export const ServerEventDeletedEvent = recordCodec('ServerEventDeletedEvent', serverEventDeletedEventFields);

const voiceParticipantJoinedEventFields = { serverId: int64(), channelId: int64(), participant: nested(VoiceParticipant) };
export type VoiceParticipantJoinedEvent = RecordOf<typeof voiceParticipantJoinedEventFields>;
export const VoiceParticipantJoinedEvent = recordCodec('VoiceParticipantJoinedEvent', voiceParticipantJoinedEventFields);

const voiceParticipantLeftEventFields = { serverId: int64(), channelId: int64(), userId: int64() };
export type VoiceParticipantLeftEvent = RecordOf<typeof voiceParticipantLeftEventFields>;
export const VoiceParticipantLeftEvent = recordCodec('VoiceParticipantLeftEvent', voiceParticipantLeftEventFields);

const voiceParticipantStateChangedEventFields = {
  serverId: int64(),
  channelId: int64(),
  userId: int64(),
  selfMute: flag(),
  selfDeaf: flag(),
};
export type VoiceParticipantStateChangedEvent = RecordOf<typeof voiceParticipantStateChangedEventFields>;
export const VoiceParticipantStateChangedEvent = recordCodec(
  'VoiceParticipantStateChangedEvent',
  voiceParticipantStateChangedEventFields,
);

const serverMemberRemovedEventFields = {
  serverId: int64(),
  userId: int64(),
  /** Channels the removed user can no longer read. */
  revokedChannelIds: idList(),
};
export type ServerMemberRemovedEvent = RecordOf<typeof serverMemberRemovedEventFields>;
export const ServerMemberRemovedEvent = recordCodec('ServerMemberRemovedEvent', serverMemberRemovedEventFields);
