import { create } from 'zustand';

/** Why a channel's feed is closed: a password is needed, or it is for adults. */
export type ChannelBlock = 'locked' | 'age_restricted';

interface ChannelLocksState {
  blocks: Record<string, ChannelBlock>;
  setBlock: (channelId: string, kind: ChannelBlock) => void;
  clearBlock: (channelId: string) => void;
  /** Every block: they are the signed-in user's. */
  clear: () => void;
}

export const useChannelLocksStore = create<ChannelLocksState>()((set, get) => ({
  blocks: {},
  setBlock: (channelId, kind) => set({ blocks: { ...get().blocks, [channelId]: kind } }),
  clearBlock: (channelId) => {
    if (!Object.hasOwn(get().blocks, channelId)) return;
    const { [channelId]: _cleared, ...rest } = get().blocks;
    set({ blocks: rest });
  },
  clear: () => set({ blocks: {} }),
}));
