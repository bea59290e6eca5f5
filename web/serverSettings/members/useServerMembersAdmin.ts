import { useCallback, useEffect, useMemo, useState } from 'react';
import { useSessionStore } from '../../data/session/useSessionStore';
import { heldMembers, useMembersStore } from '../../data/stores/useMembersStore';
import { useServersStore } from '../../data/stores/useServersStore';
import { sortMembersByRole } from '../../servers/memberOrder';
import { refreshMembers } from '../../servers/members';
import { countMembersByRole, findMyRole } from './memberAdminRules';
import { t } from '../../platform/i18n/i18n';

/** The open server's members as the members tab shows them, with the viewer's role and permissions. */
export function useServerMembersAdmin(serverId: string) {
  const ids = useMembersStore((state) => state.ids);
  const byId = useMembersStore((state) => state.byId);
  const myId = useSessionStore((state) => (state.me ? String(state.me.id) : null));
  const permissions = useServersStore((state) => state.byId[serverId]?.permissions);
  const [loading, setLoading] = useState(true);
  const [error, setError] = useState<string | null>(null);

  const reload = useCallback(() => {
    setLoading(true);
    setError(null);
    refreshMembers(serverId).then(
      () => setLoading(false),
      () => {
        setError(t('serverSettings.members.loadError'));
        setLoading(false);
      },
    );
  }, [serverId]);

  useEffect(reload, [reload]);

  const members = useMemo(() => sortMembersByRole(heldMembers({ byId, ids })), [ids, byId]);
  return { members, counts: countMembersByRole(members), myRole: findMyRole(members, myId), myId, permissions, loading, error, reload };
}
