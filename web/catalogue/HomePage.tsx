import { CurrentUserCard } from '../account/CurrentUserCard';
import { openSettingsDialog } from '../account/settingsModalOptions';
import { LeftPanel } from '../ui/layout/LeftPanel';
import { MainPanel } from '../ui/layout/MainPanel';
import { IconButton } from '../ui/buttons/IconButton';
import { ServerCatalog } from './ServerCatalog';
import { useTranslation } from 'react-i18next';
import { i18n } from '../platform/i18n/i18n';

/** The home page: the user's card beside the catalogue of servers. */
export function HomePage() {
  const { t } = useTranslation(undefined, { i18n });
  return (
    <>
      <LeftPanel
        footer={<CurrentUserCard buttonSlot={<IconButton iconName="settings" isControl aria-label={t('accountSettings.openSettings')} onClick={openSettingsDialog} />} />}
      />
      <MainPanel>
        <ServerCatalog />
      </MainPanel>
    </>
  );
}
