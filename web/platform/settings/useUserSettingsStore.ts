import { create } from 'zustand';
import { subscribeWithSelector } from 'zustand/middleware';
import { immer } from 'zustand/middleware/immer';
import { changeLanguage } from '../i18n/i18n';
import { readGuestLanguage } from '../i18n/guestLanguage';
import { listAudioDevices } from './audioDevices';
import { openUserSettingsFile, saveUserSettings, userSettingsKey } from './userSettingsFile';
import {
  DEFAULT_USER_SETTINGS,
  MAX_RECENT_EMOJIS,
  NOISE_SUPPRESSION_MODES,
  clampMicrophoneThreshold,
  clampMicrophoneVolume,
  clampParticipantVolume,
  clampServerVoiceVolume,
  clampSpeakerVolume,
  parseUserSettings,
  type ColorSchemeSetting,
  type Language,
  type LivekitSettings,
  type MicrophoneActivationMode,
  type MobilePanelState,
  type NoiseSuppressionMode,
  type NotificationSettings,
  type UserSettings,
} from './userSettingsSchema';

export type NoiseSuppressionStatus = 'idle' | 'loading' | 'ready' | 'error';

/** Fires one save, one second after the first of a burst of last-path changes. */
export const LAST_PATH_SAVE_DELAY_MS = 1000;

const MICROPHONE_KEYS = [
  'microphoneEnabled',
  'microphoneCodecDtx',
  'microphoneEchoCancellation',
  'microphoneNoiseSuppression',
  'microphoneAgc',
  'microphoneInputDeviceId',
  'microphoneVolume',
  'microphoneActivationMode',
  'microphonePushToTalkKey',
  'microphoneVadEnabled',
  'microphoneThreshold',
] as const satisfies readonly (keyof LivekitSettings)[];

const SPEAKER_KEYS = ['speakerEnabled', 'speakerOutputDeviceId', 'speakerVolume'] as const satisfies readonly (keyof LivekitSettings)[];

export interface UserSettingsState {
  /** The user whose record is loaded, or null (then the record lives in memory only). */
  userId: string | null;
  settings: UserSettings;
  /** Whether the layout shows the right panel now; follows `ui.rightPanelVisible` through the window sync. */
  rightPanelRendered: boolean;
  availableMicrophones: MediaDeviceInfo[];
  availableSpeakers: MediaDeviceInfo[];
  /** A voice error or warning code; at most one of the two is set. */
  livekitError: string | null;
  livekitWarning: string | null;
  livekitPlaybackBlocked: boolean;
  noiseSuppressionStatus: NoiseSuppressionStatus;

  hydrateForUser(userId: string): Promise<void>;
  refreshDevices(requestPermission?: boolean): Promise<void>;

  setLivekitMicrophoneEnabled(value: boolean): void;
  setLivekitMicrophoneCodecDtx(value: boolean): void;
  setLivekitMicrophoneEchoCancellation(value: boolean): void;
  setLivekitMicrophoneAgc(value: boolean): void;
  setLivekitMicrophoneActivationMode(value: MicrophoneActivationMode): void;
  setLivekitMicrophonePushToTalkKey(value: string): void;
  setLivekitMicrophoneVadEnabled(value: boolean): void;
  setLivekitSpeakerEnabled(value: boolean): void;
  setGlobalVoiceHotkey(value: string): void;
  setGroupVoiceHotkey(value: string): void;
  setSoundJoinEnabled(value: boolean): void;
  setSoundLeaveEnabled(value: boolean): void;
  setLivekitMicrophoneNoiseSuppression(value: string): void;
  setLivekitMicrophoneInputDeviceId(id: string): void;
  setLivekitSpeakerOutputDeviceId(id: string): void;
  setLivekitMicrophoneVolume(percent: number): void;
  setLivekitSpeakerVolume(percent: number): void;
  setLivekitMicrophoneThreshold(threshold: number): void;
  resetMicrophoneSettings(): void;
  resetSpeakerSettings(): void;

  setSoundDmEnabled(value: boolean): void;
  setShowSenderName(value: boolean): void;
  setShowMessagePreview(value: boolean): void;
  setShowDmToast(value: boolean): void;

  resetParticipantVolumes(): void;
  removeParticipantVolume(id: string): void;
  getParticipantVolume(id: string): number;
  setParticipantVolume(id: string, factor: number): void;
  setParticipantMuted(id: string, muted: boolean): void;
  toggleParticipantMuted(id: string): void;
  setGlobalVoiceVolume(serverId: string, percent: number): void;
  setGroupVoiceVolume(serverId: string, percent: number): void;

  setRightPanelVisible(value: boolean): void;
  setRightPanelRendered(value: boolean): void;
  setMobilePanelState(state: MobilePanelState): void;
  setLanguage(language: Language): void;
  setColorScheme(scheme: ColorSchemeSetting): void;
  setCloseToTray(value: boolean): void;
  setVoiceSpoilerCollapsed(key: string, collapsed: boolean): void;
  setChannelsCollapsed(keys: readonly string[], collapsed: boolean): void;
  setLastServerPath(serverId: string, path: string): void;
  pushRecentEmoji(emoji: string): void;

  setLivekitError(code: string | null): void;
  setLivekitWarning(code: string | null): void;
  setLivekitPlaybackBlocked(value: boolean): void;
  setNoiseSuppressionStatus(status: NoiseSuppressionStatus): void;

  reset(): void;
}

let currentHydration: Promise<void> | null = null;

export const useUserSettingsStore = create<UserSettingsState>()(
  subscribeWithSelector(
    immer((set, get) => {
      // Bumped by every hydration and by reset: a load that finishes after a newer one
      // started, or after sign-out, must not install its (another user's) record.
      let hydrationGeneration = 0;
      let lastPathSaveTimer: ReturnType<typeof setTimeout> | null = null;

      function persist(): void {
        const { userId, settings } = get();
        if (userId === null) return;
        saveUserSettings(userId, settings).catch((error: unknown) =>
          console.error('[UserSettings] failed to save settings', error),
        );
      }

      function changeAndSave(change: (settings: UserSettings) => void): void {
        set((state) => change(state.settings));
        persist();
      }

      const setLivekit =
        <K extends keyof LivekitSettings>(key: K) =>
        (value: LivekitSettings[K]) =>
          changeAndSave((settings) => {
            settings.livekit[key] = value;
          });

      const setLivekitNumber =
        (key: 'microphoneVolume' | 'speakerVolume' | 'microphoneThreshold', normalise: (n: number) => number) =>
        (value: number) => {
          if (Number.isFinite(value)) setLivekit(key)(normalise(value));
        };

      const setNotification =
        <K extends keyof NotificationSettings>(key: K) =>
        (value: NotificationSettings[K]) =>
          changeAndSave((settings) => {
            settings.notifications[key] = value;
          });

      const setServerVolume = (key: 'globalVoiceVolume' | 'groupVoiceVolume') => (serverId: string, percent: number) => {
        if (!Number.isFinite(percent)) return;
        changeAndSave((settings) => {
          settings.livekit[key][serverId] = clampServerVoiceVolume(percent);
        });
      };

      const markCollapsed = (settings: UserSettings, key: string, collapsed: boolean) => {
        if (collapsed) settings.ui.collapsedVoiceSpoilers[key] = true;
        else delete settings.ui.collapsedVoiceSpoilers[key];
      };

      const restoreLivekitDefaults = (keys: readonly (keyof LivekitSettings)[]) =>
        changeAndSave((settings) => {
          for (const key of keys) Object.assign(settings.livekit, { [key]: DEFAULT_USER_SETTINGS.livekit[key] });
        });

      return {
        userId: null,
        settings: DEFAULT_USER_SETTINGS,
        rightPanelRendered: DEFAULT_USER_SETTINGS.ui.rightPanelVisible,
        availableMicrophones: [],
        availableSpeakers: [],
        livekitError: null,
        livekitWarning: null,
        livekitPlaybackBlocked: false,
        noiseSuppressionStatus: 'idle',

        async hydrateForUser(userId) {
          const generation = ++hydrationGeneration;
          let settings: UserSettings;
          try {
            const file = await openUserSettingsFile();
            const key = userSettingsKey(userId);
            const stored = await file.get(key);
            settings = parseUserSettings(stored);
            if (stored === undefined || stored === null) {
              const guestLanguage = readGuestLanguage();
              if (guestLanguage) settings = { ...settings, ui: { ...settings.ui, language: guestLanguage } };
              await file.set(key, settings);
              await file.save();
            }
          } catch (error) {
            console.error('[UserSettings] failed to load settings, using defaults', error);
            settings = DEFAULT_USER_SETTINGS;
          }
          if (generation !== hydrationGeneration) return;
          set((state) => {
            state.userId = userId;
            state.settings = settings;
            state.rightPanelRendered = settings.ui.rightPanelVisible;
          });
          await changeLanguage(settings.ui.language);
        },

        async refreshDevices(requestPermission = false) {
          try {
            const microphones = await listAudioDevices('audioinput', requestPermission);
            const speakers = await listAudioDevices('audiooutput');
            set((state) => {
              state.availableMicrophones = microphones;
              state.availableSpeakers = speakers;
            });
          } catch (error) {
            console.error('[UserSettings] failed to list audio devices', error);
          }
        },

        setLivekitMicrophoneEnabled: setLivekit('microphoneEnabled'),
        setLivekitMicrophoneCodecDtx: setLivekit('microphoneCodecDtx'),
        setLivekitMicrophoneEchoCancellation: setLivekit('microphoneEchoCancellation'),
        setLivekitMicrophoneAgc: setLivekit('microphoneAgc'),
        setLivekitMicrophoneActivationMode: setLivekit('microphoneActivationMode'),
        setLivekitMicrophonePushToTalkKey: setLivekit('microphonePushToTalkKey'),
        setLivekitMicrophoneVadEnabled: setLivekit('microphoneVadEnabled'),
        setLivekitSpeakerEnabled: setLivekit('speakerEnabled'),
        setGlobalVoiceHotkey: setLivekit('globalVoiceHotkey'),
        setGroupVoiceHotkey: setLivekit('groupVoiceHotkey'),
        setSoundJoinEnabled: setLivekit('soundJoinEnabled'),
        setSoundLeaveEnabled: setLivekit('soundLeaveEnabled'),
        setLivekitMicrophoneNoiseSuppression(value) {
          const known = (NOISE_SUPPRESSION_MODES as readonly string[]).includes(value);
          setLivekit('microphoneNoiseSuppression')(known ? (value as NoiseSuppressionMode) : 'rnnoise');
        },
        setLivekitMicrophoneInputDeviceId: (id) => setLivekit('microphoneInputDeviceId')(id || 'default'),
        setLivekitSpeakerOutputDeviceId: (id) => setLivekit('speakerOutputDeviceId')(id || 'default'),
        setLivekitMicrophoneVolume: setLivekitNumber('microphoneVolume', clampMicrophoneVolume),
        setLivekitSpeakerVolume: setLivekitNumber('speakerVolume', clampSpeakerVolume),
        setLivekitMicrophoneThreshold: setLivekitNumber('microphoneThreshold', clampMicrophoneThreshold),
        resetMicrophoneSettings: () => restoreLivekitDefaults(MICROPHONE_KEYS),
        resetSpeakerSettings: () => restoreLivekitDefaults(SPEAKER_KEYS),

        setSoundDmEnabled: setNotification('soundDmEnabled'),
        setShowSenderName: setNotification('showSenderName'),
        setShowMessagePreview: setNotification('showMessagePreview'),
        setShowDmToast: setNotification('showDmToast'),

        resetParticipantVolumes: () =>
          changeAndSave((settings) => {
            settings.livekit.participantVolumes = {};
            settings.livekit.participantMuted = {};
          }),
        removeParticipantVolume(id) {
          const factor = get().settings.livekit.participantVolumes[id];
          if (factor !== undefined && factor !== 1) return;
          changeAndSave((settings) => {
            delete settings.livekit.participantVolumes[id];
          });
        },
        getParticipantVolume: (id) => get().settings.livekit.participantVolumes[id] ?? 1,
        setParticipantVolume(id, factor) {
          if (!Number.isFinite(factor)) return;
          changeAndSave((settings) => {
            settings.livekit.participantVolumes[id] = clampParticipantVolume(factor);
          });
        },
        setParticipantMuted: (id, muted) =>
          changeAndSave((settings) => {
            settings.livekit.participantMuted[id] = muted;
          }),
        toggleParticipantMuted: (id) => get().setParticipantMuted(id, !get().settings.livekit.participantMuted[id]),
        setGlobalVoiceVolume: setServerVolume('globalVoiceVolume'),
        setGroupVoiceVolume: setServerVolume('groupVoiceVolume'),

        setRightPanelVisible: (value) =>
          changeAndSave((settings) => {
            settings.ui.rightPanelVisible = value;
          }),
        setRightPanelRendered: (value) =>
          set((state) => {
            state.rightPanelRendered = value;
          }),
        // Kept in memory; written with the next save of the record.
        setMobilePanelState: (panel) =>
          set((state) => {
            state.settings.ui.mobilePanelState = panel;
          }),
        setLanguage(language) {
          changeAndSave((settings) => {
            settings.ui.language = language;
          });
          void changeLanguage(language);
        },
        setColorScheme: (scheme) =>
          changeAndSave((settings) => {
            settings.ui.colorScheme = scheme;
          }),
        setCloseToTray: (value) =>
          changeAndSave((settings) => {
            settings.ui.closeToTray = value;
          }),
        setVoiceSpoilerCollapsed: (key, collapsed) => changeAndSave((settings) => markCollapsed(settings, key, collapsed)),
        setChannelsCollapsed: (keys, collapsed) =>
          changeAndSave((settings) => {
            for (const key of keys) markCollapsed(settings, key, collapsed);
          }),
        setLastServerPath(serverId, path) {
          const { ui } = get().settings;
          if (ui.lastServerId === serverId && ui.lastPathByServer[serverId] === path) return;
          set((state) => {
            state.settings.ui.lastServerId = serverId;
            state.settings.ui.lastPathByServer[serverId] = path;
          });
          if (get().userId === null) return;
          // Saved once the moves settle: each move puts the save off again.
          if (lastPathSaveTimer !== null) clearTimeout(lastPathSaveTimer);
          lastPathSaveTimer = setTimeout(() => {
            lastPathSaveTimer = null;
            persist();
          }, LAST_PATH_SAVE_DELAY_MS);
        },
        pushRecentEmoji(emoji) {
          const recent = get().settings.ui.recentEmojis;
          if (recent[0] === emoji) return;
          changeAndSave((settings) => {
            settings.ui.recentEmojis = [emoji, ...recent.filter((other) => other !== emoji)].slice(0, MAX_RECENT_EMOJIS);
          });
        },

        setLivekitError: (code) =>
          set((state) => {
            state.livekitError = code;
            if (code !== null) state.livekitWarning = null;
          }),
        setLivekitWarning: (code) =>
          set((state) => {
            state.livekitWarning = code;
            if (code !== null) state.livekitError = null;
          }),
        setLivekitPlaybackBlocked: (value) =>
          set((state) => {
            state.livekitPlaybackBlocked = value;
          }),
        setNoiseSuppressionStatus: (status) =>
          set((state) => {
            state.noiseSuppressionStatus = status;
          }),

        reset() {
          hydrationGeneration += 1;
          currentHydration = null;
          set((state) => {
            state.userId = null;
            state.settings = DEFAULT_USER_SETTINGS;
          });
        },
      };
    }),
  ),
);

/** Loads the user's record; called by the session each time a signed-in user is set. */
export function startUserSettingsHydration(userId: string): Promise<void> {
  currentHydration = useUserSettingsStore.getState().hydrateForUser(userId);
  return currentHydration;
}

/** Settles when the current hydration has; readers of the record await it. */
export function whenUserSettingsReady(): Promise<void> {
  return currentHydration ?? Promise.resolve();
}
