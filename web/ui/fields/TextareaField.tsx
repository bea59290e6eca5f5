import { useId, type ReactNode, type Ref, type TextareaHTMLAttributes } from 'react';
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
export function TextareaField({ label, errorMessage, hasError, className, id, ...rest }: TextareaFieldProps) {
  const invalid = Boolean(hasError || errorMessage);
  const generatedId = useId();
  const textareaId = id ?? generatedId;
  return (
    <FieldBlock label={label} labelFor={textareaId} errorMessage={errorMessage}>
      <textarea
        {...rest}
        id={textareaId}
        className={joinClasses('Input TextareaField', className)}
        data-error={invalid || undefined}
        aria-invalid={invalid || undefined}
      />
    </FieldBlock>
  );
}
