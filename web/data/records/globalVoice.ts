import { enumCodec, int64, list, nested, recordCodec, type RecordOf } from './codec';

export const GlobalVoiceEndReason = {
  GLOBAL_VOICE_END_REASON_UNSPECIFIED: 0,
  GLOBAL_VOICE_END_REASON_STOPPED: 1,
  GLOBAL_VOICE_END_REASON_TIMEOUT: 2,
  GLOBAL_VOICE_END_REASON_ADMIN: 3,
  GLOBAL_VOICE_END_REASON_SUPERSEDED: 4,
  GLOBAL_VOICE_END_REASON_JANITOR: 5,
  UNRECOGNIZED: -1,
} as const;
export const globalVoiceEndReason = enumCodec(GlobalVoiceEndReason);
export const globalVoiceEndReasonFromJSON = globalVoiceEndReason.fromJSON;
export const globalVoiceEndReasonToJSON = globalVoiceEndReason.toJSON;

const globalVoiceSessionFields = {
  id: int64(),
  serverId: int64(),
  broadcasterUserId: int64(),
  broadcasterChannelId: int64(),
  startedAt: int64(),
};
export type GlobalVoiceSession = RecordOf<typeof globalVoiceSessionFields>;
export const GlobalVoiceSession = recordCodec('GlobalVoiceSession', globalVoiceSessionFields);

const startGlobalVoiceSessionResponseFields = { session: nested(GlobalVoiceSession) };
export type StartGlobalVoiceSessionResponse = RecordOf<typeof startGlobalVoiceSessionResponseFields>;
export const StartGlobalVoiceSessionResponse = recordCodec(
  'StartGlobalVoiceSessionResponse',
  startGlobalVoiceSessionResponseFields,
);

const listActiveGlobalVoiceSessionsResponseFields = { sessions: list(GlobalVoiceSession) };
export type ListActiveGlobalVoiceSessionsResponse = RecordOf<typeof listActiveGlobalVoiceSessionsResponseFields>;
export const ListActiveGlobalVoiceSessionsResponse = recordCodec(
  'ListActiveGlobalVoiceSessionsResponse',
  listActiveGlobalVoiceSessionsResponseFields,
);
