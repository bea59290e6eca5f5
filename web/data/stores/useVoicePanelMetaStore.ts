import { create } from 'zustand';

/** What the voice call panel shows about the call. */
export interface VoicePanelMeta {
  channelId: string;
  /** The channel a room belongs to; none for a top-level channel. */
  parentId?: string;
  serverId: string;
  channelName: string;
  serverName: string;
}

type MetaUpdate = VoicePanelMeta | null | ((previous: VoicePanelMeta | null) => VoicePanelMeta | null);

interface VoicePanelMetaState {
  meta: VoicePanelMeta | null;
  setMeta: (update: MetaUpdate) => void;
}

export const useVoicePanelMetaStore = create<VoicePanelMetaState>()((set, get) => ({
  meta: null,
  setMeta: (update) => set({ meta: typeof update === 'function' ? update(get().meta) : update }),
}));
