import type { ButtonHTMLAttributes } from 'react';
import { Icon } from '../icons/Icon';
import { joinClasses } from './Button';
import './LinkButton.css';

export interface LinkButtonProps extends ButtonHTMLAttributes<HTMLButtonElement> {
  iconName?: string;
  variant?: 'default' | 'underline';
}

/** Text button in the secondary text colour with an optional small icon before the text. */
export function LinkButton({ iconName, variant = 'default', type = 'button', className, children, ...rest }: LinkButtonProps) {
  return (
    <button {...rest} type={type} className={joinClasses('LinkButton', className)} data-variant={variant}>
      {iconName && <Icon name={iconName} size="sm" />}
      {children}
    </button>
  );
}
