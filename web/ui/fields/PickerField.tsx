import { useId, useRef, type ReactNode } from 'react';
import { Icon } from '../icons/Icon';
import { Input, type InputProps } from './Input';
import { FieldBlock } from './FieldBlock';
import { mergeRefs } from './mergeRefs';
import { openNativePicker } from './openNativePicker';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import './FieldAdornment.css';
import './PickerField.css';

export interface PickerFieldProps extends Omit<InputProps, 'hasError'> {
  label?: ReactNode;
  errorMessage?: ReactNode;
  /** The picker button's name; callers pass it in the interface language. */
  pickerLabel?: string;
}

/** An input with a calendar button at its right end, in place of the engine's own indicator, that opens the engine's picker. */
export function PickerField({ label, errorMessage, ref, className, iconSize, id, pickerLabel, ...inputProps }: PickerFieldProps & { iconSize: 'md' | 'lg' }) {
  const { t } = useTranslation(undefined, { i18n });
  const inputRef = useRef<HTMLInputElement | null>(null);
  const generatedId = useId();
  const inputId = id ?? generatedId;
  return (
    <FieldBlock label={label} labelFor={inputId} keepLabelRow errorMessage={errorMessage}>
      <div className="PickerField">
        <Input {...inputProps} id={inputId} ref={mergeRefs(ref, inputRef)} className={className} hasError={Boolean(errorMessage)} />
        <button
          type="button"
          className="FieldAdornment PickerField-button"
          tabIndex={-1}
          aria-label={pickerLabel ?? t('controls.openCalendar')}
          disabled={inputProps.disabled}
          onClick={() => openNativePicker(inputRef.current)}
        >
          <Icon name="calendar" size={iconSize} />
        </button>
      </div>
    </FieldBlock>
  );
}
