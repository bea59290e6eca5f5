import type { ReactNode } from 'react';
import { joinClasses } from '../buttons/Button';
import { ControlIcon } from '../icons/ControlIcon';
import { Icon } from '../icons/Icon';
import './SettingsRow.css';

export interface SettingsRowProps {
  label: ReactNode;
  /** A UI icon name, used when no `icon` element is given. */
  iconName?: string;
  icon?: ReactNode;
  right?: ReactNode;
  chevron?: boolean;
  danger?: boolean;
  onClick?: () => void;
  disabled?: boolean;
  title?: string;
  className?: string;
}

/** A settings row: a button with `onClick`, else a plain row. */
export function SettingsRow({ label, iconName, icon, right, chevron, danger, onClick, disabled, title, className }: SettingsRowProps) {
  const content = (
    <>
      {icon ?? (iconName ? <Icon name={iconName} size="md" /> : null)}
      <span className="SettingsRow-label" data-danger={danger || undefined}>
        {label}
      </span>
      {right}
      {chevron && <ControlIcon name="right" />}
    </>
  );
  const classes = joinClasses('SettingsRow', className);
  return onClick ? (
    <button type="button" className={classes} data-clickable onClick={onClick} disabled={disabled} title={title}>
      {content}
    </button>
  ) : (
    <div className={classes} title={title}>
      {content}
    </div>
  );
}
