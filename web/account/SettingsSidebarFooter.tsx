import { version } from '../../package.json';
import { LinkButton } from '../ui/buttons/LinkButton';
import { openUrl } from './openUrl';
import { SUPPORT_CHAT_URL } from './productLinks';
import { useTranslation } from 'react-i18next';
import { i18n } from '../platform/i18n/i18n';
import './SettingsSidebarFooter.css';

function openSupportChat() {
  openUrl(SUPPORT_CHAT_URL).catch((error: unknown) => console.error('opening the support chat failed', error));
}

/** Under the settings tabs: the application version and the way to support. */
export function SettingsSidebarFooter() {
  const { t } = useTranslation(undefined, { i18n });
  return (
    <div className="SettingsSidebarFooter">
      <span className="SettingsSidebarFooter-version">{t('accountSettings.version', { version })}</span>
      <LinkButton iconName="telegram" onClick={openSupportChat}>
        {t('serverSettings.support')}
      </LinkButton>
    </div>
  );
}
