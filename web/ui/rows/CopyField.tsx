import { useEffect, useRef, useState } from 'react';
import { joinClasses } from '../buttons/Button';
import { IconButton } from '../buttons/IconButton';
import './CopyField.css';

/** How long the button confirms a copy. */
export const COPY_CONFIRM_MS = 1200;

export interface CopyFieldProps {
  text: string;
  /** What is copied; `text` when absent. */
  copyValue?: string;
  size?: 'md' | 'sm';
  copyLabel?: string;
  copyAriaLabel?: string;
  className?: string;
}

/** A one-line value with a button that copies it to the clipboard. */
export function CopyField({ text, copyValue, size = 'md', copyLabel, copyAriaLabel, className }: CopyFieldProps) {
  const [copied, setCopied] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);

  useEffect(() => () => clearTimeout(timer.current), []);

  const copy = async () => {
    try {
      await navigator.clipboard.writeText(copyValue ?? text);
    } catch (error) {
      console.error('clipboard write failed', error);
      return;
    }
    clearTimeout(timer.current);
    setCopied(true);
    timer.current = setTimeout(() => setCopied(false), COPY_CONFIRM_MS);
  };

  return (
    <div className={joinClasses('CopyField', className)} data-size={size}>
      <span className="CopyField-text">{text}</span>
      <IconButton
        iconName={copied ? 'verified' : 'copy'}
        size="sm"
        title={copyLabel}
        aria-label={copyAriaLabel ?? copyLabel}
        data-copied={copied || undefined}
        onClick={copy}
      />
    </div>
  );
}
