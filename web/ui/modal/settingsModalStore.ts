import type { ReactNode } from 'react';
import { create } from 'zustand';
import type { ModalTab } from './TabbedModal';

export interface SettingsDialogOptions {
  tabs: readonly ModalTab[];
  title?: ReactNode;
  defaultActiveId?: string;
  sidebarFooter?: ReactNode;
  closeOnOverlayClick?: boolean;
  closeOnEsc?: boolean;
  closeLabel?: string;
  backLabel?: string;
}

interface SettingsModalState {
  open: boolean;
  options: SettingsDialogOptions | null;
  show: (options: SettingsDialogOptions) => void;
  /** Closes the dialog and drops its options, so the next show starts on the default tab. */
  hide: () => void;
}

/** The tabbed settings dialog (general settings, server settings), opened from anywhere. */
export const useSettingsModalStore = create<SettingsModalState>()((set) => ({
  open: false,
  options: null,
  show: (options) => set({ open: true, options }),
  hide: () => set({ open: false, options: null }),
}));
