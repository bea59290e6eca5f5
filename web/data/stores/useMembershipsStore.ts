import { create } from 'zustand';

interface MembershipsState {
  /** The servers the signed-in user belongs to, in rail order. */
  ids: string[];
  has: (id: string) => boolean;
  /** Repeats dropped, the first occurrence kept. */
  setAll: (ids: readonly string[]) => void;
  add: (id: string) => void;
  remove: (id: string) => void;
  clear: () => void;
}

export const useMembershipsStore = create<MembershipsState>()((set, get) => ({
  ids: [],
  has: (id) => get().ids.includes(id),
  setAll: (ids) => set({ ids: [...new Set(ids)] }),
  add: (id) => {
    if (!get().has(id)) set({ ids: [...get().ids, id] });
  },
  remove: (id) => {
    if (get().has(id)) set({ ids: get().ids.filter((held) => held !== id) });
  },
  clear: () => set({ ids: [] }),
}));
