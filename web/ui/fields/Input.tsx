import type { InputHTMLAttributes, Ref } from 'react';
import { joinClasses } from '../buttons/Button';
import './Input.css';

export interface InputProps extends Omit<InputHTMLAttributes<HTMLInputElement>, 'size'> {
  size?: 'xl' | 'md';
  /** The input's own size attribute. */
  htmlSize?: number;
  hasError?: boolean;
  ref?: Ref<HTMLInputElement>;
}

/** The kit's one text input. */
export function Input({ type = 'text', size = 'xl', htmlSize, hasError, className, ...rest }: InputProps) {
  return (
    <input
      {...rest}
      type={type}
      size={htmlSize}
      className={joinClasses('Input', className)}
      data-size={size}
      data-error={hasError || undefined}
      aria-invalid={hasError || undefined}
    />
  );
}
