import { enumCodec, enumeration, int64, optionalText, recordCodec, text, type RecordOf } from '../records/codec';
import { withOneOf, type OneOf } from '../records/oneOf';
import * as payloads from './dispatchPayloads';

/** Whose stream an envelope belongs to. */
export const DispatchStreamType = {
  DISPATCH_STREAM_TYPE_UNSPECIFIED: 0,
  DISPATCH_STREAM_TYPE_CHANNEL: 1,
  DISPATCH_STREAM_TYPE_PERSONAL: 2,
  DISPATCH_STREAM_TYPE_SERVER: 3,
  UNRECOGNIZED: -1,
} as const;
const dispatchStreamType = enumCodec(DispatchStreamType);
export const dispatchStreamTypeFromJSON = dispatchStreamType.fromJSON;
export const dispatchStreamTypeToJSON = dispatchStreamType.toJSON;

const envelopeFields = {
  /** The event's identity, for de-duplication. */
  eventId: text(),
  occurredAt: int64(),
  streamType: enumeration(dispatchStreamType),
  /** The stream's owner: the channel, the user or the server. */
  streamId: int64(),
  /** The event's place in its stream, a decimal text; absent when not sent, never "0". */
  streamVersion: optionalText(),
};

/** The payload cases, in the order decoding looks for them. */
const DISPATCH_CASES = {
  messageCreated: payloads.MessageCreatedEvent,
  messageUpdated: payloads.MessageUpdatedEvent,
  messageDeleted: payloads.MessageDeletedEvent,
  personalStateSyncRequired: payloads.PersonalStateSyncRequiredEvent,
  myJoinRequestChanged: payloads.MyJoinRequestChangedEvent,
  serverChannelInboxSyncRequired: payloads.ServerChannelInboxSyncRequiredEvent,
  serverJoinRequestsChanged: payloads.ServerJoinRequestsChangedEvent,
  serverMemberUpdated: payloads.ServerMemberUpdatedEvent,
  userBlockCreated: payloads.UserBlockCreatedEvent,
  userBlockDeleted: payloads.UserBlockDeletedEvent,
  serverStateSyncRequired: payloads.ServerStateSyncRequiredEvent,
  globalVoiceSessionStarted: payloads.GlobalVoiceSessionStartedEvent,
  globalVoiceSessionEnded: payloads.GlobalVoiceSessionEndedEvent,
  serverEventCreated: payloads.ServerEventCreatedEvent,
  serverEventUpdated: payloads.ServerEventUpdatedEvent,
  serverEventDeleted: payloads.ServerEventDeletedEvent,
  voiceParticipantJoined: payloads.VoiceParticipantJoinedEvent,
  voiceParticipantLeft: payloads.VoiceParticipantLeftEvent,
  voiceParticipantStateChanged: payloads.VoiceParticipantStateChangedEvent,
  serverMemberRemoved: payloads.ServerMemberRemovedEvent,
};

export type DispatchCase = keyof typeof DISPATCH_CASES;
export const DISPATCH_CASE_NAMES = Object.keys(DISPATCH_CASES) as DispatchCase[];

/** The one payload of an envelope: `case` names it, `value` holds its record. */
export type DispatchPayload = OneOf<typeof DISPATCH_CASES>;

/** A change the service publishes for the client to apply in real time. */
export type DispatchEvent = RecordOf<typeof envelopeFields> & { data?: DispatchPayload };
export const DispatchEvent = withOneOf(recordCodec('DispatchEvent', envelopeFields), 'data', DISPATCH_CASES);

/** The older global-voice publication: `started` or `ended`. */
export type GlobalVoiceLegacyEvent = { event?: OneOf<typeof LEGACY_CASES> };
const LEGACY_CASES = {
  started: payloads.GlobalVoiceSessionStartedEvent,
  ended: payloads.GlobalVoiceSessionEndedEvent,
};
export const GlobalVoiceLegacyEvent = withOneOf(recordCodec('GlobalVoiceLegacyEvent', {}), 'event', LEGACY_CASES);
