import { create } from 'zustand';

interface JoinRequestCountsState {
  /** Pending join requests by server id. */
  countByServer: Record<string, number>;
  /** An unchanged count publishes nothing. */
  setCount: (serverId: string, count: number) => void;
}

export const useJoinRequestCountsStore = create<JoinRequestCountsState>()((set, get) => ({
  countByServer: {},
  setCount: (serverId, count) => {
    const { countByServer } = get();
    if (Object.hasOwn(countByServer, serverId) && countByServer[serverId] === count) return;
    set({ countByServer: { ...countByServer, [serverId]: count } });
  },
}));
