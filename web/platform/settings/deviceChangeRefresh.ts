import { useUserSettingsStore } from './useUserSettingsStore';

/** Refreshes the device lists (without asking for permission) whenever the platform's devices change. */
export function installDeviceChangeRefresh(): void {
  navigator.mediaDevices?.addEventListener('devicechange', () => {
    void useUserSettingsStore.getState().refreshDevices();
  });
}
