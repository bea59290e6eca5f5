import { useId, type InputHTMLAttributes, type ReactNode } from 'react';
import { FieldBlock } from './FieldBlock';
import { rangeFillPercent } from './rangeFill';
import './RangeField.css';

export interface RangeFieldProps extends Omit<InputHTMLAttributes<HTMLInputElement>, 'type'> {
  label?: ReactNode;
  errorMessage?: ReactNode;
}

/** Labelled range input whose track is filled up to the value. */
export function RangeField({ label, errorMessage, id, className, style, ...inputProps }: RangeFieldProps) {
  const generatedId = useId();
  const inputId = id ?? generatedId;
  const fill = rangeFillPercent(inputProps.min, inputProps.max, inputProps.value, inputProps.defaultValue);
  return (
    <FieldBlock label={label} labelFor={inputId} errorMessage={errorMessage} className={className} style={style}>
      <input
        {...inputProps}
        id={inputId}
        type="range"
        className="RangeField-input"
        style={{ '--range-percent': `${fill}%` } as React.CSSProperties}
      />
    </FieldBlock>
  );
}
