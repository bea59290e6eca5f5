import { create } from 'zustand';

/**
 * Set once the voice server answers a move with UNIMPLEMENTED; never cleared while the program
 * runs, so every menu drops "move" together.
 */
export const useVoiceMoveSupportStore = create<{ unsupported: boolean; markUnsupported: () => void }>()((set) => ({
  unsupported: false,
  markUnsupported: () => set({ unsupported: true }),
}));
