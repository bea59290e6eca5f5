// The web shell's public surface: the bridge to the desktop shell, the user settings,
// translations, layout, window and themes.

export { commands, emit, invoke, listen, NOT_AUTHENTICATED, BridgeUnavailableError } from './bridge/bindings';
export type { BridgeEvent, BridgeResult, Unlisten } from './bridge/bindings';
export { listenWhileMounted } from './bridge/listenWhileMounted';
export { isDesktopOs, isInDesktopShell, isInDesktopShell as isDesktopShell, osPlatform, osType } from './bridge/platform';
export type { OsType } from './bridge/platform';
export type { HttpMethod, HeaderPair, RegisterArgs, Req, Res, WhoAmI } from './bridge/records';

export { currentAppWindow } from './facilities/appWindow';
export type { AppWindow, LogicalSize, Monitor, PhysicalPosition, PhysicalSize, Rgb } from './facilities/appWindow';
export { emitAppEvent } from './facilities/events';
export { loadStoreFile } from './facilities/store';
export type { StoreFile } from './facilities/store';

export {
  DEFAULT_USER_SETTINGS,
  LANGUAGES,
  MAX_RECENT_EMOJIS,
  parseUserSettings,
  userSettingsSchema,
} from './settings/userSettingsSchema';
export type {
  Language,
  LivekitSettings,
  MobilePanelState,
  NoiseSuppressionMode,
  NotificationSettings,
  UiSettings,
  UserSettings,
} from './settings/userSettingsSchema';
export { openUserSettingsFile, saveUserSettings } from './settings/userSettingsFile';
export { startUserSettingsHydration, useUserSettingsStore, whenUserSettingsReady } from './settings/useUserSettingsStore';
export type { NoiseSuppressionStatus, UserSettingsState } from './settings/useUserSettingsStore';
export {
  useCollapsedVoiceSpoilers,
  useLivekitStatus,
  useNotificationPreferences,
  useParticipantMuted,
  useRecentEmojis,
  useVoiceSoundSettings,
  useVoiceSpoilerCollapsed,
} from './settings/userSettingsSelectors';
export { installDeviceChangeRefresh } from './settings/deviceChangeRefresh';

export { changeLanguage, currentLanguage, i18n, t } from './i18n/i18n';
export { RichTranslation } from './i18n/RichTranslation';
export { renderRichText } from './i18n/richText';
export { LanguageSwitchLink } from './i18n/LanguageSwitchLink';
export { PrefixedLocalStorage, vornStorage } from './storage/prefixedLocalStorage';

export { applyTheme } from './theme/applyTheme';
export { darkTheme, lightTheme, palettes, PALETTE_KEYS, themeVariable } from './theme/palettes';
export type { ColorScheme, Palette, PaletteKey } from './theme/palettes';
export { syncWindowBackground } from './theme/windowBackground';
export { ThemeSync } from './theme/ThemeSync';

export * from './layout/layoutConstants';
export { LeftPanel } from './layout/LeftPanel';
export { MainPanel } from './layout/MainPanel';
export { RightPanel } from './layout/RightPanel';
export { useIsMobile } from './layout/useIsMobile';
export { useMobilePanelAttribute } from './layout/useMobilePanelAttribute';
export { useResizablePanel } from './layout/useResizablePanel';
export { readPanelWidths, savePanelWidth } from './layout/panelWidths';
export { freezeOutletShell, releaseOutletShell } from './layout/outletShell';

export { showMainWindowAtBoot } from './window/showMainWindowAtBoot';
export { syncWindowMinSize } from './window/windowMinSize';
export { queueWindowPanelSync, syncRightPanelWindowSize } from './window/rightPanelWindowSize';
export { WindowPanelSync } from './window/WindowPanelSync';

export { appRouter } from './router/router';
export type { AppRouter } from './router/router';
export { GUEST_PATHS, isGuestPath } from './router/guestPaths';
export { TitleBar } from './titlebar/TitleBar';
export { WindowControls } from './titlebar/WindowControls';
export { WINDOW_DRAG_ATTRIBUTE } from './titlebar/windowDragRegions';
export { VoiceRoomContext, useVoiceRoom, useVoiceRoomConnected } from './boot/voiceRoom';
export type { VoiceRoom } from './boot/voiceRoom';
