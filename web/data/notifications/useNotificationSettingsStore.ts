import { create } from 'zustand';
import { immer } from 'zustand/middleware/immer';
import type { NotificationSettingValue } from './notificationScopes';

interface NotificationSettingsState {
  /** Setting by scope key; a scope without an entry has the default setting. */
  byScope: Record<string, NotificationSettingValue>;
  /** Whether the settings have been loaded since the last sign-in. */
  loaded: boolean;
  setAll: (byScope: Record<string, NotificationSettingValue>) => void;
  setScope: (key: string, setting: NotificationSettingValue) => void;
  clear: () => void;
}

/** The signed-in user's notification settings per server and direct conversation. */
export const useNotificationSettingsStore = create<NotificationSettingsState>()(
  immer((set) => ({
    byScope: {},
    loaded: false,
    setAll: (byScope) =>
      set((state) => {
        state.byScope = byScope;
        state.loaded = true;
      }),
    setScope: (key, setting) =>
      set((state) => {
        state.byScope[key] = setting;
      }),
    clear: () =>
      set((state) => {
        state.byScope = {};
        state.loaded = false;
      }),
  })),
);
