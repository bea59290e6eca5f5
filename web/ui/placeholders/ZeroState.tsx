import type { ReactNode } from 'react';
import { joinClasses } from '../buttons/Button';
import './ZeroState.css';

export interface ZeroStateProps {
  title: ReactNode;
  subtitle?: ReactNode;
  /** The action area, usually one button. */
  children?: ReactNode;
  className?: string;
}

/** Fills the rest of its place with a centred title, subtitle and action area. */
export function ZeroState({ title, subtitle, children, className }: ZeroStateProps) {
  return (
    <div className={joinClasses('ZeroState', className)}>
      <div className="ZeroState-inner">
        <div className="ZeroState-title">{title}</div>
        {subtitle !== undefined && <div className="ZeroState-subtitle">{subtitle}</div>}
        {children !== undefined && <div className="ZeroState-actions">{children}</div>}
      </div>
    </div>
  );
}
