import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { dmNotificationScopeKey, notificationSettingFor } from '../data/notifications/notificationScopes';
import { useNotificationSettingsStore } from '../data/notifications/useNotificationSettingsStore';
import { useSessionStore } from '../data/session/useSessionStore';
import { useBlocksStore } from '../data/stores/useBlocksStore';
import { useIsMobile } from '../ui/layout/useIsMobile';
import { i18n } from '../platform/i18n/i18n';
import { useUserSettingsStore } from '../platform/settings/useUserSettingsStore';
import { SearchField } from '../ui/fields';
import { StateMessage } from '../ui/placeholders';
import { Toast } from '../ui/toast';
import { useSortedDmConversations } from '../data/stores/dmConversations';
import { DmListItem } from './DmListItem';
import { useOpenDm } from './useOpenDm';
import { useUserSearch } from './userSearch';
import { UserSearchRow } from './UserSearchRow';

/** The direct page's left panel: the search field, the conversations, the users found. */
export function DmSidebar() {
  const { t } = useTranslation(undefined, { i18n });
  const [text, setText] = useState('');
  const myId = useSessionStore((state) => (state.me ? String(state.me.id) : undefined));
  const search = useUserSearch(text, { excludeUserId: myId });
  const sorted = useSortedDmConversations();
  const blockedById = useBlocksStore((state) => state.byId);
  const settings = useNotificationSettingsStore((state) => state.byScope);
  const isMobile = useIsMobile();
  const { openDm, pending, error, dismissError } = useOpenDm();

  const showMain = () => {
    if (isMobile) useUserSettingsStore.getState().setMobilePanelState('main');
  };
  const conversations = search.active ? search.conversations : sorted;
  const nothingFound = search.active && search.conversations.length === 0 && search.users.length === 0;
  const stateLine =
    search.status === 'error' ? t('direct.search.error') : nothingFound ? t(search.status === 'loading' ? 'direct.search.loading' : 'direct.search.notFound') : null;

  return (
    <div className="DmSidebar">
      <SearchField value={text} onChange={setText} placeholder={t('direct.search.placeholder')} clearLabel={t('direct.search.clear')} />
      <nav className="DmSidebar-list">
        {conversations.map((conversation) => (
          <DmListItem
            key={conversation.id}
            conversation={conversation}
            blocked={Object.hasOwn(blockedById, conversation.recipients.at(0)?.id ?? '')}
            muted={notificationSettingFor(settings, dmNotificationScopeKey(conversation.id)).muted}
            onClick={() => {
              if (search.active) setText('');
              showMain();
            }}
          />
        ))}
        {search.users.map((user) => (
          <UserSearchRow
            key={user.id}
            user={user}
            disabled={pending}
            onOpen={(found) =>
              void openDm(found, {
                beforeNavigate: () => {
                  setText('');
                  showMain();
                },
              })
            }
          />
        ))}
        {stateLine && <StateMessage className="DmSidebar-state" message={stateLine} />}
      </nav>
      <Toast open={error !== null} variant="error" message={error} onClose={dismissError} />
    </div>
  );
}
