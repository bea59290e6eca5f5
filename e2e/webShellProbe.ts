// What the web-shell e2e test loads into the page: the settings store, the theme sync and
// the language the engine starts with.
export { useUserSettingsStore, startUserSettingsHydration } from '../web/shell/settings/useUserSettingsStore';
export { applyTheme } from '../web/shell/theme/applyTheme';
export { syncWindowBackground } from '../web/shell/theme/windowBackground';
export { changeLanguage } from '../web/shell/i18n/i18n';
export { installEngineLocaleRecording } from '../web/shell/i18n/engineLocale';
