import { LANGUAGES, type Language } from '../platform/settings/userSettingsSchema';
import { useUserSettingsStore } from '../platform/settings/useUserSettingsStore';
import { Select } from '../ui/select/Select';
import { SettingToggleRow } from '../ui/rows/SettingToggleRow';
import { useTranslation } from 'react-i18next';
import { i18n } from '../platform/i18n/i18n';
import './SettingsColumn.css';

const COLOR_SCHEMES = ['dark', 'light'] as const;

const LANGUAGE_LABELS: Record<Language, string> = { ru: 'Русский', en: 'English' };
const LANGUAGE_OPTIONS = LANGUAGES.map((language) => ({ value: language, label: LANGUAGE_LABELS[language] }));

function ColorSchemeSelect() {
  const scheme = useUserSettingsStore((state) => state.settings.ui.colorScheme);
  const setColorScheme = useUserSettingsStore((state) => state.setColorScheme);
  const { t } = useTranslation(undefined, { i18n });
  return (
    <Select
      label={t('accountSettings.interface.colorScheme')}
      fullWidth
      options={COLOR_SCHEMES.map((value) => ({ value, label: t(`accountSettings.interface.schemes.${value}`) }))}
      value={scheme}
      onChange={(value) => setColorScheme(value === 'light' ? 'light' : 'dark')}
    />
  );
}

function LanguageSelect() {
  const language = useUserSettingsStore((state) => state.settings.ui.language);
  const setLanguage = useUserSettingsStore((state) => state.setLanguage);
  const { t } = useTranslation(undefined, { i18n });
  return (
    <Select
      label={t('accountSettings.interface.language')}
      options={LANGUAGE_OPTIONS}
      value={language}
      onChange={(value) => setLanguage(value === 'en' ? 'en' : 'ru')}
    />
  );
}

function CloseToTrayToggle() {
  const closeToTray = useUserSettingsStore((state) => state.settings.ui.closeToTray);
  const setCloseToTray = useUserSettingsStore((state) => state.setCloseToTray);
  const { t } = useTranslation(undefined, { i18n });
  return (
    <SettingToggleRow
      title={t('accountSettings.interface.closeToTray')}
      status={closeToTray ? t('accountSettings.interface.closeToTrayOn') : t('accountSettings.interface.closeToTrayOff')}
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
