import type { ButtonHTMLAttributes } from 'react';
import { joinClasses } from './Button';
import './DangerTextButton.css';

/** Text-only destructive action: deleting a channel or a room, banning a member. */
export function DangerTextButton({ type = 'button', className, children, ...rest }: ButtonHTMLAttributes<HTMLButtonElement>) {
  return (
    <button {...rest} type={type} className={joinClasses('DangerTextButton', className)}>
      {children}
    </button>
  );
}
