import { create } from 'zustand';

interface ServerScreenRequestState {
  serverId: string | null;
  /** The right-panel screen to open when that server's page shows (e.g. "events"). */
  screen: string | null;
  request: (serverId: string, screen: string) => void;
  /** The pending screen when it is for this server (and then forgotten), else null. */
  consume: (serverId: string) => string | null;
}

export const useServerScreenRequestStore = create<ServerScreenRequestState>()((set, get) => ({
  serverId: null,
  screen: null,
  request: (serverId, screen) => set({ serverId, screen }),
  consume: (serverId) => {
    const { screen, serverId: pendingServerId } = get();
    if (screen === null || pendingServerId !== serverId) return null;
    set({ serverId: null, screen: null });
    return screen;
  },
}));
