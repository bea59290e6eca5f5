import { useEffect } from 'react';
import { provideRealtimeNeighbours } from '../../data/realtime/realtimeNeighbours';
import { useJoinRequestCountsStore } from '../../data/stores/useJoinRequestCountsStore';
import { listJoinRequests } from './joinRequestsApi';

// The number of pending requests per server, kept current by the service's change notifications.

const listeners = new Set<(serverId: string) => void>();
const refreshing = new Map<string, Promise<void>>();

export function onJoinRequestsChanged(listener: (serverId: string) => void): () => void {
  listeners.add(listener);
  return () => void listeners.delete(listener);
}

export function notifyJoinRequestsChanged(serverId: string): void {
  for (const listener of [...listeners]) listener(serverId);
}

export function setJoinRequestCount(serverId: string, count: number): void {
  useJoinRequestCountsStore.getState().setCount(serverId, count);
}

/** Joins the refresh in flight for the server, or starts one; failures are ignored. */
export function refreshJoinRequestCount(serverId: string): Promise<void> {
  const running = refreshing.get(serverId);
  if (running) return running;
  const refresh = listJoinRequests(serverId, { pageSize: 1 })
    .then(({ totalCount }) => setJoinRequestCount(serverId, totalCount))
    .catch(() => undefined)
    .finally(() => refreshing.delete(serverId));
  refreshing.set(serverId, refresh);
  return refresh;
}

/** Whether the server has pending requests; while enabled it refreshes once and on each change notification. */
export function useHasJoinRequests(serverId: string | undefined, enabled = true): boolean {
  const count = useJoinRequestCountsStore((state) => (serverId ? (state.countByServer[serverId] ?? 0) : 0));
  useEffect(() => {
    if (!serverId || !enabled) return;
    void refreshJoinRequestCount(serverId);
    return onJoinRequestsChanged((changed) => {
      if (changed === serverId) void refreshJoinRequestCount(serverId);
    });
  }, [serverId, enabled]);
  return count > 0;
}

// Nobody listens before this module loads, so the realtime layer may skip the call until then.
provideRealtimeNeighbours({ notifyJoinRequestsChanged });
