import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import { HotkeyField, type HotkeyFieldProps } from '../../ui/hotkey/HotkeyField';

/** The kit's hotkey field with its prompts in the interface language. */
export function KeyField(props: Omit<HotkeyFieldProps, 'placeholderIdle' | 'placeholderListening'>) {
  const { t } = useTranslation(undefined, { i18n });
  return <HotkeyField placeholderIdle={t('voiceSettings.keyPrompt')} placeholderListening={t('voiceSettings.keyListening')} {...props} />;
}
