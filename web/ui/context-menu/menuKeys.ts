/** Keys that choose a menu item (their default action is suppressed). */
export function isActivationKey(key: string): boolean {
  return key === 'Enter' || key === ' ';
}

/** What a key does on a submenu item: Enter, Space and the right arrow open it, the left arrow closes it. */
export function submenuKeyAction(key: string): 'open' | 'close' | null {
  if (isActivationKey(key) || key === 'ArrowRight') return 'open';
  if (key === 'ArrowLeft') return 'close';
  return null;
}
