import type { ButtonHTMLAttributes } from 'react';
import { ControlIcon } from '../icons/ControlIcon';
import { joinClasses } from './Button';
import './DecisionButton.css';

export interface DecisionButtonProps extends ButtonHTMLAttributes<HTMLButtonElement> {
  variant: 'resolve' | 'reject';
  iconName: string;
}

/** Small pill that approves or rejects (join requests, bans). */
export function DecisionButton({ variant, iconName, type = 'button', className, children, ...rest }: DecisionButtonProps) {
  return (
    <button {...rest} type={type} className={joinClasses('DecisionButton', className)} data-variant={variant}>
      <ControlIcon name={iconName} size="sm" />
      {children !== undefined && children !== null && <span className="DecisionButton-label">{children}</span>}
    </button>
  );
}
