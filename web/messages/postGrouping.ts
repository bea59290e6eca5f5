import { dayKey, type Post } from '../data';

export const GROUP_GAP_MS = 7 * 60_000;

export interface PostGroup {
  /** The id of the group's first post. */
  id: string;
  /** Local calendar day of the first post; empty when its time cannot be read. */
  dayKey: string;
  showDateDivider: boolean;
  posts: Post[];
}

export interface GroupOptions {
  /** This post starts a group whatever precedes it (the first unread one). */
  forceBreakPostId?: string | null;
  /** Posts that started a group before older pages were put in front, and keep doing so. */
  frozenGroupStart?: ReadonlySet<string>;
  /** Posts that showed a date divider before, and keep it. */
  frozenDateDivider?: ReadonlySet<string>;
}

interface DayInfo {
  dayKey: string;
  ms: number;
}

// Per post object: a new object for the same id is read again.
const dayInfoCache = new WeakMap<Post, DayInfo>();

export function postDayInfo(post: Post): DayInfo {
  let info = dayInfoCache.get(post);
  if (!info) {
    const ms = Date.parse(post.timestamp);
    info = Number.isNaN(ms) ? { dayKey: '', ms: 0 } : { dayKey: dayKey(new Date(ms)), ms };
    dayInfoCache.set(post, info);
  }
  return info;
}

/** Consecutive posts of one author on one day, at most 7 minutes apart from their neighbour, form a group. */
export function groupPosts(posts: readonly Post[], { forceBreakPostId, frozenGroupStart, frozenDateDivider }: GroupOptions = {}): PostGroup[] {
  const groups: PostGroup[] = [];
  let previous: { post: Post; info: DayInfo } | undefined;
  for (const post of posts) {
    const info = postDayInfo(post);
    const newDay = !previous || info.dayKey !== previous.info.dayKey;
    const showDateDivider = info.dayKey !== '' && (newDay || (frozenDateDivider?.has(post.id) ?? false));
    const startsGroup =
      !previous ||
      newDay ||
      showDateDivider ||
      post.id === forceBreakPostId ||
      (frozenGroupStart?.has(post.id) ?? false) ||
      !post.author ||
      !previous.post.author ||
      post.author.id !== previous.post.author.id ||
      info.ms - previous.info.ms > GROUP_GAP_MS;
    if (startsGroup) groups.push({ id: post.id, dayKey: info.dayKey, showDateDivider, posts: [post] });
    else groups[groups.length - 1].posts.push(post);
    previous = { post, info };
  }
  return groups;
}
