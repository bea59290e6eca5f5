import { CurrentUserCard } from '../account/CurrentUserCard';
import { openSettingsDialog } from '../account/settingsModalOptions';
import { LeftPanel } from '../ui/layout/LeftPanel';
import { MainPanel } from '../ui/layout/MainPanel';
import { IconButton } from '../ui/buttons/IconButton';
import { ServerCatalog } from './ServerCatalog';

/** The home page: the user's card beside the catalogue of servers. */
export function HomePage() {
  return (
    <>
      <LeftPanel
        footer={<CurrentUserCard buttonSlot={<IconButton iconName="settings" isControl aria-label="Настройки" onClick={openSettingsDialog} />} />}
      />
      <MainPanel>
        <ServerCatalog />
      </MainPanel>
    </>
  );
}
