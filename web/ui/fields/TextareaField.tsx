import type { ReactNode, Ref, TextareaHTMLAttributes } from 'react';
import { joinClasses } from '../buttons/Button';
import { FieldBlock } from './FieldBlock';
import './Input.css';
import './TextareaField.css';

export interface TextareaFieldProps extends TextareaHTMLAttributes<HTMLTextAreaElement> {
  label?: ReactNode;
  errorMessage?: ReactNode;
  hasError?: boolean;
  ref?: Ref<HTMLTextAreaElement>;
}

/** Multi-line text, resizable vertically only. */
export function TextareaField({ label, errorMessage, hasError, className, ...rest }: TextareaFieldProps) {
  const invalid = Boolean(hasError || errorMessage);
  return (
    <FieldBlock label={label} errorMessage={errorMessage}>
      <textarea
        {...rest}
        className={joinClasses('Input TextareaField', className)}
        data-error={invalid || undefined}
        aria-invalid={invalid || undefined}
      />
    </FieldBlock>
  );
}
