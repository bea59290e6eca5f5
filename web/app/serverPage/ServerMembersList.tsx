import { useEffect, useMemo, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { heldMembers, useMembersStore } from '../../data/stores/useMembersStore';
import { i18n } from '../../platform/i18n/i18n';
import { Spinner } from '../../ui/loaders';
import { StateMessage } from '../../ui/placeholders';
import { SettingsRow } from '../../ui/rows';
import { listMembers } from '../../servers/members';
import { sortMembersByRole } from '../../servers/memberOrder';
import { openUserPopover, ParticipantContextMenu } from '../../users';
import { ServerMemberRow } from '../../servers/page/ServerMemberRow';

/** The members screen of the server panel. */
export function ServerMembersList({ serverId, onInvite }: { serverId: string; onInvite: () => void }) {
  const { t } = useTranslation(undefined, { i18n });
  const loaded = useMembersStore((state) => state.loadedServerId === serverId);
  const byId = useMembersStore((state) => state.byId);
  const ids = useMembersStore((state) => state.ids);
  const members = useMemo(() => sortMembersByRole(heldMembers({ byId, ids })), [byId, ids]);
  const [failedFor, setFailedFor] = useState<string | null>(null);

  const load = () => {
    setFailedFor(null);
    listMembers(serverId).catch((error: unknown) => {
      console.error('listMembers failed', error);
      setFailedFor(serverId);
    });
  };

  useEffect(() => {
    if (!loaded) load();
    // Loads again only when the server changes or its members are not held.
  }, [serverId, loaded]);

  let content;
  if (!loaded && failedFor === serverId) {
    content = <StateMessage message={t('serverPanel.membersError')} action={{ label: t('serverPanel.retry'), onClick: load }} />;
  } else if (!loaded) {
    content = <Spinner />;
  } else if (ids.length === 0) {
    content = <StateMessage message={t('serverPanel.membersEmpty')} />;
  } else {
    content = (
      <div className="ServerMembersList-rows" aria-label={t('serverPanel.members')}>
        {members.map((member) => (
          <ParticipantContextMenu
            key={member.id}
            user={member.user}
            serverId={serverId}
            withMove={false}
            trigger={(menuTrigger) => <ServerMemberRow member={member} menuTrigger={menuTrigger} onActivate={(row) => openUserPopover(member.id, row, member.user)} />}
          />
        ))}
      </div>
    );
  }
  return (
    <div className="ServerMembersList">
      <SettingsRow label={t('serverPanel.invite')} iconName="invite" onClick={onInvite} />
      {content}
    </div>
  );
}
