// The per-user preferences record: its types, bounds and defaults. Reading a stored record
// (userSettingsParser) is loaded with the first signed-in user, not with the first script.

export const LANGUAGES = ['ru', 'en'] as const;
export type Language = (typeof LANGUAGES)[number];

export const MAX_RECENT_EMOJIS = 16;

export const NOISE_SUPPRESSION_MODES = ['off', 'browser', 'rnnoise'] as const;
export type NoiseSuppressionMode = (typeof NOISE_SUPPRESSION_MODES)[number];

export const MOBILE_PANELS = ['left', 'main', 'right'] as const;
export type MobilePanelState = (typeof MOBILE_PANELS)[number];

export function clamp(value: number, min: number, max: number): number {
  return Math.min(max, Math.max(min, value));
}

/** A whole percentage within 0..max. */
export function roundedPercent(value: number, max: number): number {
  return clamp(Math.round(value), 0, max);
}

const PARTICIPANT_VOLUME_MAX = 2;
const MICROPHONE_VOLUME_MAX = 200;
const SPEAKER_VOLUME_MAX = 100;

export function clampParticipantVolume(factor: number): number {
  return clamp(factor, 0, PARTICIPANT_VOLUME_MAX);
}
export function clampMicrophoneVolume(percent: number): number {
  return roundedPercent(percent, MICROPHONE_VOLUME_MAX);
}
export function clampSpeakerVolume(percent: number): number {
  return roundedPercent(percent, SPEAKER_VOLUME_MAX);
}
export function clampServerVoiceVolume(percent: number): number {
  return roundedPercent(percent, SPEAKER_VOLUME_MAX);
}
export function clampMicrophoneThreshold(threshold: number): number {
  return clamp(threshold, 0, 1);
}

export type MicrophoneActivationMode = 'voice' | 'push-to-talk';
export type ColorSchemeSetting = 'dark' | 'light';

export interface LivekitSettings {
  microphoneEnabled: boolean;
  microphoneCodecDtx: boolean;
  microphoneEchoCancellation: boolean;
  microphoneNoiseSuppression: NoiseSuppressionMode;
  microphoneAgc: boolean;
  microphoneInputDeviceId: string;
  microphoneVolume: number;
  microphoneActivationMode: MicrophoneActivationMode;
  microphonePushToTalkKey: string;
  microphoneVadEnabled: boolean;
  microphoneThreshold: number;
  speakerEnabled: boolean;
  speakerOutputDeviceId: string;
  speakerVolume: number;
  /** Participant id to volume factor (1 = unchanged); an absent entry means 1. */
  participantVolumes: Record<string, number>;
  participantMuted: Record<string, boolean>;
  /** Server id to percent; an absent entry means 100. */
  globalVoiceVolume: Record<string, number>;
  groupVoiceVolume: Record<string, number>;
  globalVoiceHotkey: string;
  groupVoiceHotkey: string;
  soundJoinEnabled: boolean;
  soundLeaveEnabled: boolean;
}

export interface NotificationSettings {
  soundDmEnabled: boolean;
  showSenderName: boolean;
  showMessagePreview: boolean;
  showDmToast: boolean;
}

export interface UiSettings {
  rightPanelVisible: boolean;
  mobilePanelState: MobilePanelState;
  language: Language;
  colorScheme: ColorSchemeSetting;
  closeToTray: boolean;
  /** Channel or room ids, "global-voice:<server>" and "group-voice:<server>"; only true is kept. */
  collapsedVoiceSpoilers: Record<string, boolean>;
  /** Newest first. */
  recentEmojis: string[];
  /** Server id to "<channel>" or "<channel>/<room>". */
  lastPathByServer: Record<string, string>;
  lastServerId: string | null;
}

export interface UserSettings {
  livekit: LivekitSettings;
  notifications: NotificationSettings;
  ui: UiSettings;
}

/** The record of a new user; the parser gives the same for an empty record. */
export const DEFAULT_USER_SETTINGS: UserSettings = {
  livekit: {
    microphoneEnabled: true,
    microphoneCodecDtx: true,
    microphoneEchoCancellation: true,
    microphoneNoiseSuppression: 'rnnoise',
    microphoneAgc: true,
    microphoneInputDeviceId: 'default',
    microphoneVolume: 100,
    microphoneActivationMode: 'voice',
    microphonePushToTalkKey: '',
    microphoneVadEnabled: true,
    microphoneThreshold: 0.6,
    speakerEnabled: true,
    speakerOutputDeviceId: 'default',
    speakerVolume: 100,
    participantVolumes: {},
    participantMuted: {},
    globalVoiceVolume: {},
    groupVoiceVolume: {},
    globalVoiceHotkey: '',
    groupVoiceHotkey: '',
    soundJoinEnabled: true,
    soundLeaveEnabled: true,
  },
  notifications: { soundDmEnabled: true, showSenderName: true, showMessagePreview: true, showDmToast: true },
  ui: {
    rightPanelVisible: false,
    mobilePanelState: 'left',
    language: 'ru',
    colorScheme: 'dark',
    closeToTray: true,
    collapsedVoiceSpoilers: {},
    recentEmojis: [],
    lastPathByServer: {},
    lastServerId: null,
  },
};
