import { useEffect, useRef, type RefObject } from 'react';
import type { VirtuosoHandle } from 'react-virtuoso';
import { useMessagesStore } from '../data';
import { autoScrollTarget, endStillPending, type AutoScrollState } from './feedAutoScroll';

/**
 * The list handle, and the jumps the feed makes by itself: when it is ready, to the first unread
 * group or else the end; to the end after the user sent a message, and when a new message arrives
 * while the reader is at the bottom. `newestPostId` is null while newer pages are still to load.
 */
export function useFeedAutoScroll(
  feedReady: boolean,
  firstUnreadGroupIndex: number,
  newestPostId: string | null,
  atBottom: boolean,
): RefObject<VirtuosoHandle | null> {
  const list = useRef<VirtuosoHandle>(null);
  const scrollToBottomToken = useMessagesStore((state) => state.scrollToBottomToken);
  const next: AutoScrollState = { ready: feedReady, scrollToBottomToken, newestPostId, atBottom };
  const seen = useRef<AutoScrollState>(next);

  useEffect(() => {
    const target = autoScrollTarget(seen.current, next, firstUnreadGroupIndex);
    seen.current = { ...next, endPending: endStillPending(seen.current, next) };
    if (target === 'end') list.current?.scrollToIndex({ index: 'LAST', align: 'end', behavior: 'auto' });
    else if (target === 'firstUnread') list.current?.scrollToIndex({ index: firstUnreadGroupIndex, align: 'start', behavior: 'auto' });
  });

  return list;
}
