import type { MouseEvent } from 'react';
import { useTranslation } from 'react-i18next';
import { i18n } from '../platform/i18n/i18n';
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
  const { t } = useTranslation(undefined, { i18n });
  return (
    <button
      type="button"
      className="CallButton"
      data-active={active || undefined}
      data-visible={visible || active || undefined}
      aria-label={active ? t('voice.leaveCall') : t('voice.joinCall')}
      disabled={disabled}
      onClick={onClick}
    >
      <Icon name={active ? 'callend' : 'call'} size="sm" />
      {!active && <span className="CallButton-text">{t('voice.join')}</span>}
    </button>
  );
}
