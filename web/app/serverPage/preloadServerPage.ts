/**
 * Starts loading a server page's code with the channel page and composer it shows first, so
 * that a start opening a server finds them in when its frame renders instead of fetching each
 * in turn after it.
 */
export function preloadServerPage(): void {
  const loads = [() => import('./index'), () => import('../../messages/ChannelPage'), () => import('../../messages/MessageComposer')];
  // A failure shows when the page itself loads the code.
  for (const load of loads) void load().catch(() => undefined);
}
