import type { ReactNode } from 'react';
import { FieldBlock } from './FieldBlock';
import { Input, type InputProps } from './Input';

export interface TextFieldProps extends Omit<InputProps, 'hasError'> {
  label?: ReactNode;
  description?: ReactNode;
  errorMessage?: ReactNode;
}

/** Label, input, then the description or the error. */
export function TextField({ label, description, errorMessage, ...inputProps }: TextFieldProps) {
  return (
    <FieldBlock label={label} description={description} errorMessage={errorMessage}>
      <Input {...inputProps} hasError={Boolean(errorMessage)} />
    </FieldBlock>
  );
}
