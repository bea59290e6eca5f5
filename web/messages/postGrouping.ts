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
export function groupPosts(posts: readonly Post[], options: GroupOptions = {}): PostGroup[] {
  return groupFrom([], posts, 0, options);
}

/**
 * The groups of `posts` where it is `earlier` with posts added at its end (the very same post
 * objects first): the groups before the last earlier one stay as they were and only the rest is
 * formed again, so a live message costs the end of the list, not all of it. Nothing when `posts`
 * does not extend `earlier` that way.
 */
export function groupAppended(
  earlier: readonly Post[],
  earlierGroups: readonly PostGroup[],
  posts: readonly Post[],
  options: GroupOptions = {},
): PostGroup[] | undefined {
  const last = earlierGroups.at(-1);
  if (!last || posts.length < earlier.length) return undefined;
  for (let index = 0; index < earlier.length; index++) if (posts[index] !== earlier[index]) return undefined;
  // The last earlier group's first post starts a group again: the same neighbour, the same options.
  return groupFrom(earlierGroups.slice(0, -1), posts, earlier.length - last.posts.length, options);
}

/** Groups posts from `start` on after `groups`, the groups of the posts before it. */
function groupFrom(groups: PostGroup[], posts: readonly Post[], start: number, { forceBreakPostId, frozenGroupStart, frozenDateDivider }: GroupOptions): PostGroup[] {
  let previous: { post: Post; info: DayInfo } | undefined = start > 0 ? { post: posts[start - 1], info: postDayInfo(posts[start - 1]) } : undefined;
  for (let index = start; index < posts.length; index++) {
    const post = posts[index];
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
