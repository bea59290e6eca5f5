// What the web-shell e2e test loads into the page: the settings store and the theme sync.
export { useUserSettingsStore, startUserSettingsHydration } from '../web/shell/settings/useUserSettingsStore';
export { applyTheme } from '../web/shell/theme/applyTheme';
export { syncWindowBackground } from '../web/shell/theme/windowBackground';
