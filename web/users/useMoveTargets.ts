import { useMemo } from 'react';
import { useChannelsStore } from '../data/stores/useChannelsStore';
import { moveTargets } from './moveTargets';

/** The places of the open server a participant can be moved to, the current one marked. */
export function useMoveTargets(serverId: string | undefined, currentChannelId: string | undefined) {
  const byId = useChannelsStore((state) => state.byId);
  const ids = useChannelsStore((state) => state.ids);
  return useMemo(() => moveTargets(ids.map((id) => byId[id]), serverId, currentChannelId), [byId, ids, serverId, currentChannelId]);
}
