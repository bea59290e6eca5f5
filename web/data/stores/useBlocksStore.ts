import { create } from 'zustand';

export interface BlockedUser {
  id: string;
  username: string;
  displayName?: string;
  avatar?: string;
  /** When the block was made, in milliseconds. */
  blockedAt: number;
}

interface BlocksState {
  /** Blocked user ids, newest block first. */
  order: string[];
  byId: Record<string, BlockedUser>;
  /** False until the first full load. */
  loaded: boolean;
  setAll: (users: readonly BlockedUser[]) => void;
  add: (user: BlockedUser) => void;
  removeById: (id: string) => void;
  clear: () => void;
}

export const useBlocksStore = create<BlocksState>()((set, get) => ({
  order: [],
  byId: {},
  loaded: false,
  setAll: (users) =>
    set({
      order: users.map((user) => user.id),
      byId: Object.fromEntries(users.map((user) => [user.id, user])),
      loaded: true,
    }),
  add: (user) => {
    const { order, byId } = get();
    set({ order: order.includes(user.id) ? order : [user.id, ...order], byId: { ...byId, [user.id]: user } });
  },
  removeById: (id) => {
    const { order, byId } = get();
    if (!Object.hasOwn(byId, id)) return;
    const { [id]: _removed, ...rest } = byId;
    set({ order: order.filter((held) => held !== id), byId: rest });
  },
  clear: () => set({ order: [], byId: {}, loaded: false }),
}));
