import type { ButtonHTMLAttributes } from 'react';
import './Button.css';

export interface ButtonProps extends ButtonHTMLAttributes<HTMLButtonElement> {
  variant?: 'filled' | 'outlined' | 'danger';
  size?: 'xl' | 'md';
  fullWidth?: boolean;
}

/** Pill-shaped text button. It sets no type, so inside a form it submits. */
export function Button({ variant = 'filled', size = 'xl', fullWidth, className, children, ...rest }: ButtonProps) {
  return (
    <button
      {...rest}
      className={joinClasses('Button', className)}
      data-variant={variant}
      data-size={size}
      data-full-width={fullWidth || undefined}
    >
      {children}
    </button>
  );
}

export function joinClasses(...names: (string | false | null | undefined)[]): string {
  return names.filter(Boolean).join(' ');
}
