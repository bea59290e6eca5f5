import { useId, type ReactNode } from 'react';
import { FieldBlock } from './FieldBlock';
import { Input, type InputProps } from './Input';

export interface TextFieldProps extends Omit<InputProps, 'hasError'> {
  label?: ReactNode;
  description?: ReactNode;
  errorMessage?: ReactNode;
}

/** Label, input, then the description or the error. */
export function TextField({ label, description, errorMessage, id, ...inputProps }: TextFieldProps) {
  const generatedId = useId();
  const inputId = id ?? generatedId;
  return (
    <FieldBlock label={label} labelFor={inputId} description={description} errorMessage={errorMessage}>
      <Input {...inputProps} id={inputId} hasError={Boolean(errorMessage)} />
    </FieldBlock>
  );
}
