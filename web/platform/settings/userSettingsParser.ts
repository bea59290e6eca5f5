import { z } from 'zod/mini';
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

const flag = (fallback: boolean) => z.catch(z.boolean(), fallback);
const nonEmptyText = () => z.string().check(z.minLength(1));
const deviceId = z.catch(nonEmptyText(), 'default');
const anyText = z.catch(z.string(), '');
// A map is taken or dropped as a whole: one bad entry empties it.
const numberMap = (normalise: (n: number) => number) =>
  z.catch(
    z.pipe(
      z.record(z.string(), z.number()),
      z.transform((map: Record<string, number>) => Object.fromEntries(Object.entries(map).map(([key, n]) => [key, normalise(n)]))),
    ),
    () => ({}),
  );
const clamped = (clamp: (n: number) => number, fallback: number) => z.catch(z.pipe(z.number(), z.transform(clamp)), fallback);
const booleanMap = z.catch(z.record(z.string(), z.boolean()), () => ({}));

const livekitFields = z.object({
  microphoneEnabled: flag(true),
  microphoneCodecDtx: flag(true),
  microphoneEchoCancellation: flag(true),
  microphoneNoiseSuppression: z.catch(z.enum(NOISE_SUPPRESSION_MODES), 'rnnoise'),
  microphoneAgc: flag(true),
  microphoneInputDeviceId: deviceId,
  microphoneVolume: clamped(clampMicrophoneVolume, 100),
  microphoneActivationMode: z.catch(z.enum(['voice', 'push-to-talk']), 'voice'),
  microphonePushToTalkKey: anyText,
  microphoneVadEnabled: flag(true),
  microphoneThreshold: clamped(clampMicrophoneThreshold, 0.6),
  speakerEnabled: flag(true),
  speakerOutputDeviceId: deviceId,
  speakerVolume: clamped(clampSpeakerVolume, 100),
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
  mobilePanelState: z.catch(z.enum(MOBILE_PANELS), 'left'),
  language: z.catch(z.enum(LANGUAGES), 'ru'),
  colorScheme: z.catch(z.enum(['dark', 'light']), 'dark'),
  closeToTray: flag(true),
  /** Channel or room ids, "global-voice:<server>" and "group-voice:<server>"; only true is kept. */
  collapsedVoiceSpoilers: booleanMap,
  /** Newest first. */
  recentEmojis: z.catch(
    z.pipe(
      z.array(nonEmptyText()),
      z.transform((list: string[]) => list.slice(0, MAX_RECENT_EMOJIS)),
    ),
    () => [],
  ),
  /** Server id to "<channel>" or "<channel>/<room>". */
  lastPathByServer: z.catch(z.record(z.string(), nonEmptyText()), () => ({})),
  lastServerId: z.catch(z.nullable(nonEmptyText()), null),
});

// A group that is not an object takes the defaults of the whole group.
const group = <T extends z.ZodMiniObject>(fields: T) => z.catch(fields, () => fields.parse({}));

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

