import { apiRequest } from '../data/api/apiRequest';
import { useUserSettingsStore } from '../platform/settings/useUserSettingsStore';

// The REST side of joining a voice room and of reporting one's voice state.

export interface VoiceFlags {
  selfMute: boolean;
  selfDeaf: boolean;
}

export interface JoinToken {
  serverUrl: string;
  participantToken: string;
  groupVoiceToken?: string;
  expiresAt?: number;
}

const INVALID_PAYLOAD = 'join-token endpoint returned invalid payload';

/** The flags a join announces, read from the settings at the moment of the request. */
export function voiceJoinFlags(): VoiceFlags {
  const { microphoneEnabled, speakerEnabled } = useUserSettingsStore.getState().settings.livekit;
  return { selfMute: !microphoneEnabled, selfDeaf: !speakerEnabled };
}

const trimmedText = (value: unknown): string => (typeof value === 'string' ? value.trim() : '');

function finiteNumber(value: unknown): number | undefined {
  if (typeof value === 'number') return Number.isFinite(value) ? value : undefined;
  if (typeof value !== 'string' || value.trim() === '') return undefined;
  const parsed = Number(value);
  return Number.isFinite(parsed) ? parsed : undefined;
}

export function parseJoinToken(reply: unknown): JoinToken {
  if (typeof reply !== 'object' || reply === null || Array.isArray(reply)) throw new Error(INVALID_PAYLOAD);
  const fields = reply as Record<string, unknown>;
  const serverUrl = trimmedText(fields.server_url);
  const participantToken = trimmedText(fields.token);
  if (!serverUrl || !participantToken) throw new Error(INVALID_PAYLOAD);
  const groupVoiceToken = trimmedText(fields.group_voice_token);
  const expiresAt = finiteNumber(fields.expires_at);
  return {
    serverUrl,
    participantToken,
    ...(groupVoiceToken && { groupVoiceToken }),
    ...(expiresAt !== undefined && { expiresAt }),
  };
}

export async function fetchJoinToken(channelId: string, flags?: VoiceFlags): Promise<JoinToken> {
  const id = channelId.trim();
  if (!id) throw new Error('livekit channel id is required');
  const reply = await apiRequest({
    method: 'POST',
    path: '/api/v1/rtc/join-token',
    body: JSON.stringify({ channel_id: id, self_mute: flags?.selfMute ?? false, self_deaf: flags?.selfDeaf ?? false }),
  });
  return parseJoinToken(reply);
}

export async function putVoiceState(channelId: string, selfMute: boolean, selfDeaf: boolean): Promise<void> {
  await apiRequest({
    method: 'PUT',
    path: '/api/v1/rtc/voice-state',
    body: JSON.stringify({ channel_id: channelId, self_mute: selfMute, self_deaf: selfDeaf }),
  });
}
