import type { ReactNode } from 'react';
import { joinClasses } from '../buttons/Button';
import './ProgressBar.css';

export interface ProgressBarProps {
  /** 0..100; absent for an indeterminate bar. */
  value?: number;
  label?: ReactNode;
  ariaLabel?: string;
  className?: string;
}

/** A thin progress track, filled to the value or sliding while indeterminate. */
export function ProgressBar({ value, label, ariaLabel, className }: ProgressBarProps) {
  const determinate = value !== undefined;
  const clamped = determinate ? Math.min(100, Math.max(0, value)) : undefined;
  return (
    <div
      className={joinClasses('ProgressBar', className)}
      role="progressbar"
      aria-valuemin={0}
      aria-valuemax={100}
      aria-valuenow={clamped}
      aria-label={ariaLabel ?? (typeof label === 'string' ? label : undefined)}
      data-indeterminate={determinate ? undefined : true}
    >
      {label !== undefined && label !== null && <div className="ProgressBar-label">{label}</div>}
      <div className="ProgressBar-track">
        <div className="ProgressBar-fill" style={determinate ? { width: `${clamped}%` } : undefined} />
      </div>
    </div>
  );
}
