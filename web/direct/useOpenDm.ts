import { useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { useNavigate } from 'react-router';
import { isApiErrorCode, ApiErrorCode } from '../data/api/apiErrors';
import { useDmChannelsStore, type DmRecipient } from '../data/stores/useDmChannelsStore';
import { isUserBlocked } from '../messages/userBlocks';
import { i18n } from '../platform/i18n/i18n';
import { openDmChannel } from './directApi';
import { mergeDmConversations } from './directLoader';

/** Opens (or starts) the conversation with a user, stores it and navigates to it. */
export function useOpenDm() {
  const { t } = useTranslation(undefined, { i18n });
  const navigate = useNavigate();
  const [pending, setPending] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const inFlight = useRef(false);

  const openDm = async (user: DmRecipient, options: { beforeNavigate?: () => void } = {}) => {
    if (inFlight.current) return;
    inFlight.current = true;
    setPending(true);
    setError(null);
    try {
      const conversation = await openDmChannel(user.id);
      const recipients = conversation.recipients.length > 0 ? conversation.recipients : [user];
      const store = useDmChannelsStore.getState();
      // A conversation already listed keeps its unread state, which the reply does not carry.
      store.addOrUpdate(mergeDmConversations([{ ...conversation, recipients }], store.byId)[0]);
      options.beforeNavigate?.();
      void navigate(`/direct/${conversation.id}`);
    } catch (failure) {
      console.error('openDmChannel failed', failure);
      if (isApiErrorCode(failure, ApiErrorCode.PERMISSION_DENIED)) {
        setError(t(isUserBlocked(user.id) ? 'userBlock.blockedByMe' : 'userBlock.blockedByPeer'));
      } else {
        setError(t('direct.openDmError'));
      }
    } finally {
      inFlight.current = false;
      setPending(false);
    }
  };

  return { openDm, pending, error, dismissError: () => setError(null) };
}
