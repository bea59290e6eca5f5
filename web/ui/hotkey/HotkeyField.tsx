import { useState, type ReactNode } from 'react';
import { TextField } from '../fields/TextField';
import { keyLabel } from './keyLabel';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';

export interface HotkeyFieldProps {
  label?: ReactNode;
  description?: ReactNode;
  /** A physical key code; the empty text for none. */
  value: string;
  onChange: (code: string) => void;
  placeholderIdle?: string;
  placeholderListening?: string;
  errorMessage?: ReactNode;
}

/** Binds one key: focus it and press the key; Escape clears the binding. */
export function HotkeyField({
  label,
  description,
  value,
  onChange,
  placeholderIdle,
  placeholderListening,
  errorMessage,
}: HotkeyFieldProps) {
  const { t } = useTranslation(undefined, { i18n });
  const [listening, setListening] = useState(false);
  const onKeyDown = (event: React.KeyboardEvent<HTMLInputElement>) => {
    // Tab and every other key are bound, not acted on.
    event.preventDefault();
    onChange(event.key === 'Escape' ? '' : event.code);
    event.currentTarget.blur();
  };
  return (
    <TextField
      label={label}
      description={description}
      errorMessage={errorMessage}
      readOnly
      value={listening ? '' : keyLabel(value)}
      placeholder={listening ? (placeholderListening ?? t('voiceSettings.keyListening')) : (placeholderIdle ?? t('voiceSettings.keyPrompt'))}
      onFocus={() => setListening(true)}
      onBlur={() => setListening(false)}
      onKeyDown={onKeyDown}
    />
  );
}
