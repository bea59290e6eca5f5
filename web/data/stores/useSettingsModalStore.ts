import type { ReactNode } from 'react';
import { create } from 'zustand';

export interface SettingsDialogTab {
  id: string;
  label: ReactNode;
  /** Shown in the header instead of the label while the tab is open. */
  heading?: ReactNode;
  icon?: ReactNode;
  /** Shown after the label, such as a badge. */
  indicator?: ReactNode;
  disabled?: boolean;
  content: ReactNode;
}

export interface SettingsDialogOptions {
  tabs: SettingsDialogTab[];
  title?: ReactNode;
  defaultActiveId?: string;
  sidebarFooter?: ReactNode;
  closeOnOverlayClick?: boolean;
  closeOnEsc?: boolean;
  closeLabel?: string;
}

interface SettingsModalState {
  open: boolean;
  /** The dialog exists while it has options. */
  options: SettingsDialogOptions | null;
  show: (options: SettingsDialogOptions) => void;
  hide: () => void;
}

/** The tabbed settings dialog, opened from anywhere. */
export const useSettingsModalStore = create<SettingsModalState>()((set) => ({
  open: false,
  options: null,
  show: (options) => set({ open: true, options }),
  hide: () => set({ open: false, options: null }),
}));
