import { useMemo, useRef } from 'react';
import type { Post } from '../data';
import { groupPosts, type PostGroup } from './postGrouping';

interface FrozenStarts {
  windowKey: string;
  groupStart: Set<string>;
  dateDivider: Set<string>;
}

/**
 * The feed's groups for one window: a post that started a group, or showed a date divider, keeps
 * doing so when older pages are put in front, so the groups already shown keep their ids.
 */
export function useFeedGroups(windowKey: string, posts: readonly Post[], forceBreakPostId: string | null): PostGroup[] {
  const frozen = useRef<FrozenStarts | null>(null);
  return useMemo(() => {
    if (frozen.current?.windowKey !== windowKey) frozen.current = { windowKey, groupStart: new Set(), dateDivider: new Set() };
    const { groupStart, dateDivider } = frozen.current;
    const groups = groupPosts(posts, { forceBreakPostId, frozenGroupStart: groupStart, frozenDateDivider: dateDivider });
    for (const group of groups) {
      groupStart.add(group.id);
      if (group.showDateDivider) dateDivider.add(group.id);
    }
    return groups;
  }, [windowKey, posts, forceBreakPostId]);
}
