import { flag, int64, list, optionalText, recordCodec, text, type RecordOf } from './codec';

const voiceParticipantFields = {
  userId: int64(),
  username: text(),
  avatar: optionalText(),
  displayName: optionalText(),
  selfMute: flag(),
  selfDeaf: flag(),
};
export type VoiceParticipant = RecordOf<typeof voiceParticipantFields>;
export const VoiceParticipant = recordCodec('VoiceParticipant', voiceParticipantFields);

const channelVoicePresenceFields = { channelId: int64(), participants: list(VoiceParticipant) };
export type ChannelVoicePresence = RecordOf<typeof channelVoicePresenceFields>;
export const ChannelVoicePresence = recordCodec('ChannelVoicePresence', channelVoicePresenceFields);

const voicePresenceResponseFields = { channels: list(ChannelVoicePresence) };
export type VoicePresenceResponse = RecordOf<typeof voicePresenceResponseFields>;
export const VoicePresenceResponse = recordCodec('VoicePresenceResponse', voicePresenceResponseFields);
