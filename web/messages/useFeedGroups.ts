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
 * The feed's groups for one window: a post that started a group, or showed a date divider, keeps
 * doing so when older pages are put in front, so the groups already shown keep their ids.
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
    for (const group of groups) {
      groupStart.add(group.id);
      if (group.showDateDivider) dateDivider.add(group.id);
    }
    return groups;
  }, [windowKey, posts, forceBreakPostId]);
}
