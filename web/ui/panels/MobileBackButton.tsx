import { useIsMobile } from '../layout/useIsMobile';
import { useUserSettingsStore } from '../../platform/settings/useUserSettingsStore';
import type { MobilePanelState } from '../../platform/settings/userSettingsSchema';
import { IconButton } from '../buttons/IconButton';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';

export interface MobileBackButtonProps {
  /** The column the narrow layout shows after a click without `onClick`. */
  targetPanel?: MobilePanelState;
  onClick?: () => void;
  /** Callers pass it in the interface language. */
  label?: string;
}

/** The back arrow of the narrow layout; on a wider window it takes no space at all. */
export function MobileBackButton({ targetPanel = 'left', onClick, label }: MobileBackButtonProps) {
  const { t } = useTranslation(undefined, { i18n });
  const isMobile = useIsMobile();
  const setMobilePanelState = useUserSettingsStore((state) => state.setMobilePanelState);
  if (!isMobile) return null;
  return <IconButton className="MobileBackButton" iconName="left" isControl aria-label={label ?? t('controls.back')} onClick={onClick ?? (() => setMobilePanelState(targetPanel))} />;
}
