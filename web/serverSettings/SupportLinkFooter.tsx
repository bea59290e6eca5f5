import { openUrl } from '../account/openUrl';
import { SUPPORT_CHAT_URL } from '../account/productLinks';
import { LinkButton } from '../ui/buttons/LinkButton';
import { useTranslation } from 'react-i18next';
import { i18n } from '../platform/i18n/i18n';

function openSupportChat() {
  openUrl(SUPPORT_CHAT_URL).catch((error: unknown) => console.error('opening the support chat failed', error));
}

/** Under the server settings tabs: the way to support. */
export function SupportLinkFooter() {
  const { t } = useTranslation(undefined, { i18n });
  return (
    <LinkButton iconName="telegram" onClick={openSupportChat}>
      {t('serverSettings.support')}
    </LinkButton>
  );
}
