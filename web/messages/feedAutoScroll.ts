/** What the feed looked like when the auto-scroll last looked at it. */
export interface AutoScrollState {
  ready: boolean;
  scrollToBottomToken: number;
  /** The newest post of a window that reaches the live end; null otherwise. */
  newestPostId: string | null;
  atBottom: boolean;
  /** A send asked for the end while the list was not ready (a send that brought a new window). */
  endPending?: boolean;
}

/** Where the list jumps by itself: its end, or the start of the first unread group. */
export type AutoScrollTarget = 'end' | 'firstUnread';

/** Whether a send's request for the end waits for the list to be ready. */
export function endStillPending(previous: AutoScrollState, next: AutoScrollState): boolean {
  if (next.ready) return false;
  return !!previous.endPending || (next.scrollToBottomToken !== previous.scrollToBottomToken && next.scrollToBottomToken !== 0);
}

/**
 * Where the list should jump now, if anywhere: once when it becomes ready, to the first unread
 * group when there is one (the list's own opening position leaves out the height of its header),
 * else to the end; to the end when a send asks for it, and when a newer post arrives at the live
 * end while the reader was at the bottom (the first post of an empty feed does not count).
 */
export function autoScrollTarget(previous: AutoScrollState, next: AutoScrollState, firstUnreadGroupIndex: number): AutoScrollTarget | null {
  const sendAsked = next.scrollToBottomToken !== previous.scrollToBottomToken && next.scrollToBottomToken !== 0;
  if (next.ready && !previous.ready) return firstUnreadGroupIndex >= 0 && !sendAsked && !previous.endPending ? 'firstUnread' : 'end';
  if (sendAsked) return 'end';
  const newArrivedAtBottom =
    previous.newestPostId !== null && next.newestPostId !== null && next.newestPostId !== previous.newestPostId && previous.atBottom;
  return newArrivedAtBottom ? 'end' : null;
}
