import { useId, useState, type ReactNode } from 'react';
import { ControlIcon } from '../icons/ControlIcon';
import { FieldBlock } from './FieldBlock';
import { Input, type InputProps } from './Input';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import './FieldAdornment.css';
import './PasswordField.css';

export interface PasswordFieldProps extends Omit<InputProps, 'type' | 'hasError'> {
  label?: ReactNode;
  errorMessage?: ReactNode;
  /** The reveal toggle's name; callers pass it in the interface language. */
  revealLabel?: string;
}

/** Password input with a reveal toggle; revealing keeps the typed text. */
export function PasswordField({ label, errorMessage, size = 'xl', id, revealLabel, ...inputProps }: PasswordFieldProps) {
  const { t } = useTranslation(undefined, { i18n });
  const [revealed, setRevealed] = useState(false);
  const generatedId = useId();
  const inputId = id ?? generatedId;
  return (
    <FieldBlock label={label} labelFor={inputId} errorMessage={errorMessage}>
      <div className="PasswordField" data-size={size}>
        <Input {...inputProps} id={inputId} size={size} type={revealed ? 'text' : 'password'} hasError={Boolean(errorMessage)} />
        <button
          type="button"
          className="FieldAdornment PasswordField-toggle"
          aria-label={revealLabel ?? t('controls.showPassword')}
          aria-controls={inputId}
          aria-pressed={revealed}
          onClick={() => setRevealed((shown) => !shown)}
        >
          <ControlIcon name={revealed ? 'eyeoff' : 'eye'} />
        </button>
      </div>
    </FieldBlock>
  );
}
