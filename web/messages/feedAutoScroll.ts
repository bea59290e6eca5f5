/** What the feed looked like when the auto-scroll last looked at it. */
export interface AutoScrollState {
  ready: boolean;
  scrollToBottomToken: number;
  /** The newest post of a window that reaches the live end; null otherwise. */
  newestPostId: string | null;
  atBottom: boolean;
}

/**
 * Whether the list should jump to its end now: once when it becomes ready unless it opens at a
 * first unread group; when a send asks for it; when a newer post arrives at the live end while
 * the reader was at the bottom (the first post of an empty feed does not count).
 */
export function shouldScrollToEnd(previous: AutoScrollState, next: AutoScrollState, firstUnreadGroupIndex: number): boolean {
  if (next.ready && !previous.ready && firstUnreadGroupIndex < 0) return true;
  if (next.scrollToBottomToken !== previous.scrollToBottomToken && next.scrollToBottomToken !== 0) return true;
  return (
    previous.newestPostId !== null &&
    next.newestPostId !== null &&
    next.newestPostId !== previous.newestPostId &&
    previous.atBottom
  );
}
