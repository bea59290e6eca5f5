import { useMemo } from 'react';
import { hasPermission, Permission } from '../data/permissions/permission';
import { useMembershipsStore } from '../data/stores/useMembershipsStore';
import { useServersStore, type Server } from '../data/stores/useServersStore';

/** The stored servers of the memberships, in rail order; ids without a record are skipped. */
export function useMyServers(): Server[] {
  const ids = useMembershipsStore((state) => state.ids);
  const byId = useServersStore((state) => state.byId);
  return useMemo(() => ids.filter((id) => Object.hasOwn(byId, id)).map((id) => byId[id]), [ids, byId]);
}

export function useServer(serverId: string | undefined): Server | undefined {
  return useServersStore((state) => (serverId && Object.hasOwn(state.byId, serverId) ? state.byId[serverId] : undefined));
}

export function useServerVoiceGrants(serverId: string | undefined): { canUseGlobalVoice: boolean; canUseGroupVoice: boolean } {
  const permissions = useServer(serverId)?.permissions;
  return {
    canUseGlobalVoice: hasPermission(permissions, Permission.UseGlobalVoice),
    canUseGroupVoice: hasPermission(permissions, Permission.UseGroupVoice),
  };
}
