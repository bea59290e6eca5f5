import { create } from 'zustand';

/** The user data at hand, shown when the user is not a member of the open server. */
export interface PopoverFallbackUser {
  id?: string;
  username?: string;
  avatar?: string;
  displayName?: string;
}

export interface UserPopoverTarget {
  userId: string;
  /** The clicked element's bounding rectangle at the time of the click. */
  anchorRect: DOMRectReadOnly;
  fallbackUser?: PopoverFallbackUser;
}

interface UserPopoverState {
  target: UserPopoverTarget | null;
  open: (target: UserPopoverTarget) => void;
  close: () => void;
}

export const useUserPopoverStore = create<UserPopoverState>()((set) => ({
  target: null,
  open: (target) => set({ target }),
  close: () => set({ target: null }),
}));
