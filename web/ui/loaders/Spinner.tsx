import { joinClasses } from '../buttons/Button';
import './Spinner.css';

export interface SpinnerProps {
  /** Width and height in pixels. */
  size?: number;
  /** "text" is for a spinner inside a filled button. */
  variant?: 'accent' | 'text';
  className?: string;
}

export function Spinner({ size = 24, variant = 'accent', className }: SpinnerProps) {
  return (
    <span
      className={joinClasses('Spinner', className)}
      data-variant={variant}
      aria-hidden="true"
      style={{ width: size, height: size }}
    />
  );
}
