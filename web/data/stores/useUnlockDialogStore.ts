import { create } from 'zustand';
import { useChannelsStore, type ServerChannel } from './useChannelsStore';

interface UnlockDialogState {
  open: boolean;
  /** The channel whose password is asked for (a room's parent channel). */
  channel: ServerChannel | null;
  resolve: ((unlocked: boolean) => void) | null;
  /** Asks for a channel's password; a request still pending is answered false first. */
  show: (channel: ServerChannel) => Promise<boolean>;
  hide: (unlocked: boolean) => void;
}

// A room has no lock of its own: it is unlocked through its parent channel, when that is loaded.
function lockHolder(channel: ServerChannel): ServerChannel {
  const parent = channel.parent_id ? useChannelsStore.getState().getById(channel.parent_id) : undefined;
  return parent ?? channel;
}

/** The one channel-password dialog. */
export const useUnlockDialogStore = create<UnlockDialogState>()((set, get) => ({
  open: false,
  channel: null,
  resolve: null,
  show: (channel) => {
    get().resolve?.(false);
    return new Promise<boolean>((resolve) => set({ open: true, channel: lockHolder(channel), resolve }));
  },
  hide: (unlocked) => {
    const { resolve } = get();
    set({ open: false, channel: null, resolve: null });
    resolve?.(unlocked);
  },
}));
