import { useEffect } from 'react';
import { invoke } from '../../platform/bridge/bindings';
import { listenWhileMounted } from '../../platform/bridge/listenWhileMounted';
import { isInDesktopShell } from '../../platform/bridge/platform';
import { useSessionStore } from '../../data/session/useSessionStore';
import { useVoiceRoom, useVoiceRoomConnected } from '../../data/voiceRoom';
import { useUserSettingsStore } from '../../platform/settings/useUserSettingsStore';
import { trayIconFor } from './trayIcon';

// The settings dialog is a chunk of its own, loaded when it is first opened. They are a signed-in
// user's: a guest page has no dialog host, and a request kept there would open them unasked
// after the next sign-in.
const openSettingsDialog = () => {
  if (!useSessionStore.getState().me) return;
  void import('../../account/settingsModalOptions').then(({ openSettingsDialog: open }) => open());
};

/** Keeps the tray icon on the voice state, and opens the settings when the tray menu asks. */
export function TraySync(): null {
  const connected = useVoiceRoomConnected(useVoiceRoom());
  const microphoneEnabled = useUserSettingsStore((state) => state.settings.livekit.microphoneEnabled);
  const icon = trayIconFor(connected, microphoneEnabled);

  useEffect(() => {
    if (!isInDesktopShell) return;
    // The icon keeps its previous image when the back end cannot change it.
    invoke('set_tray_icon', { icon }).catch(() => undefined);
  }, [icon]);

  useEffect(() => {
    if (!isInDesktopShell) return;
    return listenWhileMounted('tray:open-settings', openSettingsDialog);
  }, []);

  return null;
}
