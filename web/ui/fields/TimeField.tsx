import { useId, useRef, type ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import { Icon } from '../icons/Icon';
import { FieldBlock } from './FieldBlock';
import { Input, type InputProps } from './Input';
import { mergeRefs } from './mergeRefs';
import { openNativePicker } from './openNativePicker';
import './FieldAdornment.css';
import './TimeField.css';

export interface TimeFieldProps extends Omit<InputProps, 'hasError' | 'type'> {
  label?: ReactNode;
  errorMessage?: ReactNode;
}

/** A time input with a calendar button at its right end, in place of the engine's own indicator, that opens the engine's picker. */
export function TimeField({ label, errorMessage, ref, className, id, ...inputProps }: TimeFieldProps) {
  const { t } = useTranslation(undefined, { i18n });
  const inputRef = useRef<HTMLInputElement | null>(null);
  const generatedId = useId();
  const inputId = id ?? generatedId;
  return (
    <FieldBlock label={label} labelFor={inputId} keepLabelRow errorMessage={errorMessage}>
      <div className="TimeField">
        <Input {...inputProps} type="time" id={inputId} ref={mergeRefs(ref, inputRef)} className={className} hasError={Boolean(errorMessage)} />
        <button
          type="button"
          className="FieldAdornment TimeField-button"
          tabIndex={-1}
          aria-label={t('controls.openCalendar')}
          disabled={inputProps.disabled}
          onClick={() => openNativePicker(inputRef.current)}
        >
          <Icon name="calendar" size="lg" />
        </button>
      </div>
    </FieldBlock>
  );
}
