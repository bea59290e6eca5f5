import { useShallow } from 'zustand/react/shallow';
import { useUserSettingsStore } from './useUserSettingsStore';

// Selector hooks: each re-renders its component only when its result changes; the ones
// that answer an object compare its fields one by one.

export function useVoiceSoundSettings() {
  return useUserSettingsStore(
    useShallow(({ settings: { livekit } }) => ({
      soundJoinEnabled: livekit.soundJoinEnabled,
      soundLeaveEnabled: livekit.soundLeaveEnabled,
    })),
  );
}

export function useNotificationPreferences() {
  return useUserSettingsStore(
    useShallow(({ settings: { notifications } }) => ({
      soundDmEnabled: notifications.soundDmEnabled,
      showSenderName: notifications.showSenderName,
      showMessagePreview: notifications.showMessagePreview,
      showDmToast: notifications.showDmToast,
    })),
  );
}

export function useParticipantMuted(id: string): boolean {
  return useUserSettingsStore((state) => state.settings.livekit.participantMuted[id] ?? false);
}

export function useVoiceSpoilerCollapsed(key: string): boolean {
  return useUserSettingsStore((state) => state.settings.ui.collapsedVoiceSpoilers[key] ?? false);
}

export function useCollapsedVoiceSpoilers() {
  return useUserSettingsStore((state) => state.settings.ui.collapsedVoiceSpoilers);
}

export function useRecentEmojis() {
  return useUserSettingsStore((state) => state.settings.ui.recentEmojis);
}

export function useLivekitStatus() {
  return useUserSettingsStore(
    useShallow((state) => ({
      livekitError: state.livekitError,
      livekitWarning: state.livekitWarning,
      livekitPlaybackBlocked: state.livekitPlaybackBlocked,
    })),
  );
}
