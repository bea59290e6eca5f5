import { openUrl } from '../account/openUrl';
import { SUPPORT_CHAT_URL } from '../account/productLinks';
import { LinkButton } from '../ui/buttons/LinkButton';

function openSupportChat() {
  openUrl(SUPPORT_CHAT_URL).catch((error: unknown) => console.error('opening the support chat failed', error));
}

/** Under the server settings tabs: the way to support. */
export function SupportLinkFooter() {
  return (
    <LinkButton iconName="telegram" onClick={openSupportChat}>
      Поддержка
    </LinkButton>
  );
}
