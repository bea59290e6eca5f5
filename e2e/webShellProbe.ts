// What the web-shell e2e test loads into the page: the settings store, the theme sync and
// the language the engine starts with.
export { useUserSettingsStore, startUserSettingsHydration } from '../web/platform/settings/useUserSettingsStore';
export { applyTheme } from '../web/platform/theme/applyTheme';
export { syncWindowBackground } from '../web/platform/theme/windowBackground';
export { changeLanguage } from '../web/platform/i18n/i18n';
export { installEngineLocaleRecording } from '../web/platform/i18n/engineLocale';
