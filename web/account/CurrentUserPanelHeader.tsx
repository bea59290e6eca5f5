import { IconButton } from '../ui/buttons';
import { RightPanelToggle } from '../ui/panels';
import { CurrentUserCard } from './CurrentUserCard';
import { openSettingsDialog } from './settingsModalOptions';

/** The left panel's header of the signed-in pages: the user's card with the settings button. */
export function CurrentUserPanelHeader() {
  return (
    <RightPanelToggle isRight={false}>
      <CurrentUserCard buttonSlot={<IconButton iconName="settings" isControl size="md" aria-label="Настройки" onClick={openSettingsDialog} />} />
    </RightPanelToggle>
  );
}
