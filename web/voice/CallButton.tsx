import type { MouseEvent } from 'react';
import { Icon } from '../ui/icons/Icon';
import './voiceControls.css';

interface CallButtonProps {
  active: boolean;
  visible: boolean;
  onClick: (event: MouseEvent<HTMLButtonElement>) => void;
  disabled?: boolean;
}

/** Join a channel's call, or leave it while in it. */
export function CallButton({ active, visible, onClick, disabled }: CallButtonProps) {
  return (
    <button
      type="button"
      className="CallButton"
      data-active={active || undefined}
      data-visible={visible || active || undefined}
      aria-label={active ? 'Выйти из звонка' : 'Войти в звонок'}
      disabled={disabled}
      onClick={onClick}
    >
      <Icon name={active ? 'callend' : 'call'} size="sm" />
      {!active && <span className="CallButton-text">Войти</span>}
    </button>
  );
}
