import { useUserPopoverStore, type PopoverFallbackUser } from './useUserPopoverStore';

/** Opens the user popover anchored at the clicked element; the fallback is shown for a user who is not a member of the open server. */
export function openUserPopover(userId: string, anchor: Element, fallbackUser?: PopoverFallbackUser): void {
  useUserPopoverStore.getState().open({ userId: String(userId), anchorRect: anchor.getBoundingClientRect(), fallbackUser });
}
