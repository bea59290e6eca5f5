import { z } from 'zod';
import {
  clampMicrophoneThreshold,
  clampMicrophoneVolume,
  clampParticipantVolume,
  clampServerVoiceVolume,
  clampSpeakerVolume,
  LANGUAGES,
  MAX_RECENT_EMOJIS,
  MOBILE_PANELS,
  NOISE_SUPPRESSION_MODES,
  type UserSettings,
} from './userSettingsSchema';

// The page's policy forbids eval: zod must not try to compile its checks into functions.
z.config({ jitless: true });

// Reading a stored preferences record is forgiving field by field: a value that is missing or
// not accepted takes its default, so a damaged or older record never stops the program; its
// repaired form is written back with the next save.

const flag = (fallback: boolean) => z.boolean().catch(fallback);
const deviceId = z.string().min(1).catch('default');
const anyText = z.string().catch('');
// A map is taken or dropped as a whole: one bad entry empties it.
const numberMap = (normalise: (n: number) => number) =>
  z
    .record(z.string(), z.number())
    .transform((map) => Object.fromEntries(Object.entries(map).map(([key, n]) => [key, normalise(n)])))
    .catch(() => ({}));
const booleanMap = z.record(z.string(), z.boolean()).catch(() => ({}));

const livekitFields = z.object({
  microphoneEnabled: flag(true),
  microphoneCodecDtx: flag(true),
  microphoneEchoCancellation: flag(true),
  microphoneNoiseSuppression: z.enum(NOISE_SUPPRESSION_MODES).catch('rnnoise'),
  microphoneAgc: flag(true),
  microphoneInputDeviceId: deviceId,
  microphoneVolume: z.number().transform(clampMicrophoneVolume).catch(100),
  microphoneActivationMode: z.enum(['voice', 'push-to-talk']).catch('voice'),
  microphonePushToTalkKey: anyText,
  microphoneVadEnabled: flag(true),
  microphoneThreshold: z.number().transform(clampMicrophoneThreshold).catch(0.6),
  speakerEnabled: flag(true),
  speakerOutputDeviceId: deviceId,
  speakerVolume: z.number().transform(clampSpeakerVolume).catch(100),
  /** Participant id to volume factor (1 = unchanged); an absent entry means 1. */
  participantVolumes: numberMap(clampParticipantVolume),
  participantMuted: booleanMap,
  /** Server id to percent; an absent entry means 100. */
  globalVoiceVolume: numberMap(clampServerVoiceVolume),
  groupVoiceVolume: numberMap(clampServerVoiceVolume),
  globalVoiceHotkey: anyText,
  groupVoiceHotkey: anyText,
  soundJoinEnabled: flag(true),
  soundLeaveEnabled: flag(true),
});

const notificationFields = z.object({
  soundDmEnabled: flag(true),
  showSenderName: flag(true),
  showMessagePreview: flag(true),
  showDmToast: flag(true),
});

const uiFields = z.object({
  rightPanelVisible: flag(false),
  mobilePanelState: z.enum(MOBILE_PANELS).catch('left'),
  language: z.enum(LANGUAGES).catch('ru'),
  colorScheme: z.enum(['dark', 'light']).catch('dark'),
  closeToTray: flag(true),
  /** Channel or room ids, "global-voice:<server>" and "group-voice:<server>"; only true is kept. */
  collapsedVoiceSpoilers: booleanMap,
  /** Newest first. */
  recentEmojis: z
    .array(z.string().min(1))
    .transform((list) => list.slice(0, MAX_RECENT_EMOJIS))
    .catch(() => []),
  /** Server id to "<channel>" or "<channel>/<room>". */
  lastPathByServer: z.record(z.string(), z.string().min(1)).catch(() => ({})),
  lastServerId: z.string().min(1).nullable().catch(null),
});

// A group that is not an object takes the defaults of the whole group.
const group = <T extends z.ZodObject>(fields: T) => fields.catch(() => fields.parse({}));

export const userSettingsSchema = z.object({
  livekit: group(livekitFields),
  notifications: group(notificationFields),
  ui: group(uiFields),
});

/**
 * The validated record of a stored value. A missing value (undefined or null) gives the
 * defaults; a value that is not an object at all throws.
 */
export function parseUserSettings(stored?: unknown): UserSettings {
  return userSettingsSchema.parse(stored ?? {});
}

