import { useCallback, useState } from 'react';
import { IconButton } from '../../ui/buttons';
import { Toast } from '../../ui/toast';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';

/**
 * A hovered row's "invite to the call" button: inviting is not offered yet, so it says what it will do.
 * It stays mounted while hidden so that its notice outlives the hover.
 */
export function InviteToCallButton({ visible }: { visible: boolean }) {
  const { t } = useTranslation(undefined, { i18n });
  const [noticeOpen, setNoticeOpen] = useState(false);
  const closeNotice = useCallback(() => setNoticeOpen(false), []);
  return (
    <>
      <IconButton
        className="InviteToCallButton"
        data-visible={visible || undefined}
        iconName="invite"
        size="md"
        aria-label={t('channelList.inviteToCall')}
        title={t('channelList.inviteToCall')}
        onClick={(event) => {
          event.preventDefault();
          setNoticeOpen(true);
        }}
      />
      <Toast open={noticeOpen} message={t('channelList.inviteToCallNotice')} onClose={closeNotice} />
    </>
  );
}
