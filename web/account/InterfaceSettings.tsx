import { LANGUAGES, type Language } from '../platform/settings/userSettingsSchema';
import { useUserSettingsStore } from '../platform/settings/useUserSettingsStore';
import { Select } from '../ui/select/Select';
import { SettingToggleRow } from '../ui/rows/SettingToggleRow';
import './SettingsColumn.css';

const COLOR_SCHEMES = [
  { value: 'dark', label: 'Темная' },
  { value: 'light', label: 'Светлая' },
];

const LANGUAGE_LABELS: Record<Language, string> = { ru: 'Русский', en: 'English' };
const LANGUAGE_OPTIONS = LANGUAGES.map((language) => ({ value: language, label: LANGUAGE_LABELS[language] }));

function ColorSchemeSelect() {
  const scheme = useUserSettingsStore((state) => state.settings.ui.colorScheme);
  const setColorScheme = useUserSettingsStore((state) => state.setColorScheme);
  return (
    <Select
      label="Цветовая схема"
      fullWidth
      options={COLOR_SCHEMES}
      value={scheme}
      onChange={(value) => setColorScheme(value === 'light' ? 'light' : 'dark')}
    />
  );
}

function LanguageSelect() {
  const language = useUserSettingsStore((state) => state.settings.ui.language);
  const setLanguage = useUserSettingsStore((state) => state.setLanguage);
  return (
    <Select
      label="Язык"
      options={LANGUAGE_OPTIONS}
      value={language}
      onChange={(value) => setLanguage(value === 'en' ? 'en' : 'ru')}
    />
  );
}

function CloseToTrayToggle() {
  const closeToTray = useUserSettingsStore((state) => state.settings.ui.closeToTray);
  const setCloseToTray = useUserSettingsStore((state) => state.setCloseToTray);
  return (
    <SettingToggleRow
      title="Кнопка «Закрыть» сворачивает приложение"
      status={closeToTray ? 'Приложение сворачивается в трей' : 'Приложение закрывается полностью'}
      checked={closeToTray}
      onChange={() => setCloseToTray(!closeToTray)}
    />
  );
}

/** The settings dialog's interface tab: colour scheme, language, and what the close button does. */
export function InterfaceSettings() {
  return (
    <div className="SettingsColumn">
      <ColorSchemeSelect />
      <LanguageSelect />
      <CloseToTrayToggle />
    </div>
  );
}
