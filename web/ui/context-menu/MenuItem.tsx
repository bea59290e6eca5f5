import type { KeyboardEvent, ReactNode } from 'react';
import { joinClasses } from '../buttons/Button';
import { useMenuContext } from './MenuContext';
import { isActivationKey } from './menuKeys';

export interface MenuItemProps {
  children?: ReactNode;
  onClick?: () => void;
  disabled?: boolean;
  danger?: boolean;
  closeOnSelect?: boolean;
  className?: string;
}

/** An action of a menu; choosing it closes the whole menu unless `closeOnSelect` is false. */
export function MenuItem({ children, onClick, disabled = false, danger = false, closeOnSelect = true, className }: MenuItemProps) {
  const { close } = useMenuContext();
  const activate = () => {
    if (disabled) return;
    onClick?.();
    if (closeOnSelect) close();
  };
  const onKeyDown = (event: KeyboardEvent) => {
    if (!isActivationKey(event.key)) return;
    event.preventDefault();
    activate();
  };
  return (
    <div
      role="menuitem"
      className={joinClasses('MenuItem', className)}
      tabIndex={disabled ? -1 : 0}
      aria-disabled={disabled}
      data-danger={danger || undefined}
      onClick={activate}
      onKeyDown={onKeyDown}
    >
      {children}
    </div>
  );
}
