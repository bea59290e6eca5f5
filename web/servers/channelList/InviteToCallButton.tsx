import { useCallback, useState } from 'react';
import { IconButton } from '../../ui/buttons';
import { Toast } from '../../ui/toast';

const INVITE_NOTICE = 'С помощью этого кнопки можно будет пригласить пользователя на звонок';

/**
 * A hovered row's "invite to the call" button: inviting is not offered yet, so it says what it will do.
 * It stays mounted while hidden so that its notice outlives the hover.
 */
export function InviteToCallButton({ visible }: { visible: boolean }) {
  const [noticeOpen, setNoticeOpen] = useState(false);
  const closeNotice = useCallback(() => setNoticeOpen(false), []);
  return (
    <>
      <IconButton
        className="InviteToCallButton"
        data-visible={visible || undefined}
        iconName="invite"
        size="md"
        aria-label="Пригласить на звонок"
        title="Пригласить на звонок"
        onClick={(event) => {
          event.preventDefault();
          setNoticeOpen(true);
        }}
      />
      <Toast open={noticeOpen} message={INVITE_NOTICE} onClose={closeNotice} />
    </>
  );
}
