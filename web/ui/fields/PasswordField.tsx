import { useState, type ReactNode } from 'react';
import { ControlIcon } from '../icons/ControlIcon';
import { FieldBlock } from './FieldBlock';
import { Input, type InputProps } from './Input';
import './FieldAdornment.css';
import './PasswordField.css';

export interface PasswordFieldProps extends Omit<InputProps, 'type' | 'hasError'> {
  label?: ReactNode;
  errorMessage?: ReactNode;
}

/** Password input with a reveal toggle; revealing keeps the typed text. */
export function PasswordField({ label, errorMessage, size = 'xl', ...inputProps }: PasswordFieldProps) {
  const [revealed, setRevealed] = useState(false);
  return (
    <FieldBlock label={label} errorMessage={errorMessage}>
      <div className="PasswordField" data-size={size}>
        <Input {...inputProps} size={size} type={revealed ? 'text' : 'password'} hasError={Boolean(errorMessage)} />
        <button
          type="button"
          className="FieldAdornment PasswordField-toggle"
          aria-pressed={revealed}
          onClick={() => setRevealed((shown) => !shown)}
        >
          <ControlIcon name={revealed ? 'eyeoff' : 'eye'} />
        </button>
      </div>
    </FieldBlock>
  );
}
