import { IconButton } from '../ui/buttons';
import { RightPanelToggle } from '../ui/panels';
import { CurrentUserCard } from './CurrentUserCard';
import { openSettingsDialog } from './settingsModalOptions';
import { useTranslation } from 'react-i18next';
import { i18n } from '../platform/i18n/i18n';

/** The left panel's header of the signed-in pages: the user's card with the settings button. */
export function CurrentUserPanelHeader() {
  const { t } = useTranslation(undefined, { i18n });
  return (
    <RightPanelToggle isRight={false}>
      <CurrentUserCard buttonSlot={<IconButton iconName="settings" isControl size="md" aria-label={t('accountSettings.openSettings')} onClick={openSettingsDialog} />} />
    </RightPanelToggle>
  );
}
