import { create } from 'zustand';
import type { ConfirmDialogOptions } from './ConfirmDialog';

interface ConfirmDialogState {
  open: boolean;
  options: ConfirmDialogOptions | null;
  resolve: ((answer: boolean) => void) | null;
  /** A question still pending is answered false first. */
  show: (options: ConfirmDialogOptions) => Promise<boolean>;
  hide: (answer: boolean) => void;
}

/** The one confirmation dialog; every promise it hands out resolves exactly once. */
export const useConfirmDialogStore = create<ConfirmDialogState>()((set, get) => ({
  open: false,
  options: null,
  resolve: null,
  show: (options) => {
    get().resolve?.(false);
    return new Promise<boolean>((resolve) => set({ open: true, options, resolve }));
  },
  hide: (answer) => {
    const { resolve } = get();
    set({ open: false, options: null, resolve: null });
    resolve?.(answer);
  },
}));

/** Asks a yes/no question in the confirmation dialog. */
export function confirm(options: ConfirmDialogOptions): Promise<boolean> {
  return useConfirmDialogStore.getState().show(options);
}
