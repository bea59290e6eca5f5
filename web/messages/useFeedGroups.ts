import { useMemo, useRef } from 'react';
import type { Post } from '../data';
import { groupAppended, groupPosts, type PostGroup } from './postGrouping';

interface FrozenStarts {
  windowKey: string;
  groupStart: Set<string>;
  dateDivider: Set<string>;
  /** The last grouping, extended in place of a whole new one while only live posts are added. */
  last?: { posts: readonly Post[]; forceBreakPostId: string | null; groups: PostGroup[] };
}

/**
 * The feed's groups for one window: the post that starts the first group, and its date divider,
 * keep doing so when older pages are put in front, so the groups already shown keep their ids.
 */
export function useFeedGroups(windowKey: string, posts: readonly Post[], forceBreakPostId: string | null): PostGroup[] {
  const frozen = useRef<FrozenStarts | null>(null);
  return useMemo(() => {
    if (frozen.current?.windowKey !== windowKey) frozen.current = { windowKey, groupStart: new Set(), dateDivider: new Set() };
    const { groupStart, dateDivider, last } = frozen.current;
    const options = { forceBreakPostId, frozenGroupStart: groupStart, frozenDateDivider: dateDivider };
    const groups =
      (last?.forceBreakPostId === forceBreakPostId ? groupAppended(last.posts, last.groups, posts, options) : undefined) ?? groupPosts(posts, options);
    frozen.current.last = { posts, forceBreakPostId, groups };
    // Only the first group is frozen: it must stay a group start when an older page is put in
    // front. The others follow the posts, so groups split by the unread divider or by a deleted
    // message join again.
    const first = groups[0];
    if (first) {
      groupStart.add(first.id);
      if (first.showDateDivider) dateDivider.add(first.id);
    }
    return groups;
  }, [windowKey, posts, forceBreakPostId]);
}
