import { useId, useRef, type ReactNode } from 'react';
import { FieldBlock } from './FieldBlock';
import { Input, type InputProps } from './Input';
import { mergeRefs } from './mergeRefs';
import './IconTextField.css';

export interface IconTextFieldProps extends Omit<InputProps, 'hasError'> {
  label?: ReactNode;
  iconSlot?: ReactNode;
  errorMessage?: ReactNode;
}

/** Input with a 24 x 24 slot at its left end; clicking the slot focuses the input. */
export function IconTextField({ label, iconSlot, errorMessage, ref, id, ...inputProps }: IconTextFieldProps) {
  const inputRef = useRef<HTMLInputElement | null>(null);
  const generatedId = useId();
  const inputId = id ?? generatedId;
  return (
    <FieldBlock label={label} labelFor={inputId} errorMessage={errorMessage}>
      <div className="IconTextField">
        <span className="IconTextField-slot" onClick={() => inputRef.current?.focus()}>
          {iconSlot}
        </span>
        <Input {...inputProps} id={inputId} ref={mergeRefs(ref, inputRef)} hasError={Boolean(errorMessage)} />
      </div>
    </FieldBlock>
  );
}
