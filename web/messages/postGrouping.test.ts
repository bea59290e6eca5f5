import { renderHook } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import type { Post } from '../data';
import { groupAppended, groupPosts, type GroupOptions } from './postGrouping';
import { useFeedGroups } from './useFeedGroups';

const MINUTE = 60_000;
const BASE = new Date(2026, 5, 10, 12, 0).getTime();

/** "a@0" is a post by a, at minute 0; "-@3" has no author; "a@!" has an unreadable time. */
function post(spec: string, index: number): Post {
  const [author, at] = spec.split('@');
  const timestamp = at === '!' ? 'garbage' : new Date(BASE + Number(at) * MINUTE).toISOString();
  return {
    type: 0,
    content: spec,
    id: String(index + 1),
    channel_id: 'c',
    ...(author !== '-' && { author: { id: author, username: author } }),
    mentions: [],
    timestamp,
    edited_timestamp: timestamp,
    pinned: false,
    mention_everyone: false,
  };
}

const grouped = (specs: string[], options?: GroupOptions) =>
  groupPosts(specs.map(post), options).map((group) => `${group.showDateDivider ? '|' : ''}${group.posts.map((p) => p.id).join(',')}`);

describe('grouping', () => {
  it.each<[string, string[], string[], GroupOptions?]>([
    ['one author within minutes', ['a@0', 'a@3', 'a@6'], ['|1,2,3']],
    ['a gap of exactly 7 minutes stays, one more breaks', ['a@0', 'a@7', 'a@15'], ['|1,2', '3']],
    ['gaps measured between neighbours', ['a@0', 'a@6', 'a@12', 'a@18'], ['|1,2,3,4']],
    ['another author', ['a@0', 'b@1', 'a@2'], ['|1', '2', '3']],
    ['no author on either side', ['a@0', '-@1', 'a@2'], ['|1', '2', '3']],
    ['a new day', ['a@0', 'a@1440'], ['|1', '|2']],
    ['an unreadable time: own group, no divider', ['a@0', 'a@!', 'a@1'], ['|1', '2', '|3']],
    ['the first unread post', ['a@0', 'a@1', 'a@2'], ['|1', '2,3'], { forceBreakPostId: '2' }],
    ['a frozen group start and date divider', ['a@0', 'a@1', 'a@2'], ['|1', '|2,3'], { frozenGroupStart: new Set(['2']), frozenDateDivider: new Set(['2']) }],
  ])('%s', (_name, specs, expected, options) => {
    expect(grouped(specs, options)).toEqual(expected);
  });
});

describe('grouping posts added at the end', () => {
  const shape = (groups: ReturnType<typeof groupPosts>) => groups.map((group) => `${group.showDateDivider ? '|' : ''}${group.posts.map((p) => p.id).join(',')}`);

  it.each<[string, string[], number]>([
    ['a live post joining the last group', ['a@0', 'b@1', 'b@2', 'b@3'], 3],
    ['a live post starting a group', ['a@0', 'b@1', 'a@2'], 2],
    ['a burst over a new day and a gap', ['a@0', 'b@1', 'b@2', 'b@1441', 'b@1460', 'c@1461'], 2],
    ['posts after an unreadable time', ['a@0', 'a@!', 'a@!', 'a@1'], 2],
  ])('%s: the same groups as grouping all, the earlier ones kept as they were', (_name, specs, split) => {
    const posts = specs.map(post);
    const earlier = groupPosts(posts.slice(0, split));
    const before = shape(earlier);
    const extended = groupAppended(posts.slice(0, split), earlier, posts)!;
    expect(shape(extended)).toEqual(shape(groupPosts(posts)));
    expect(extended.slice(0, earlier.length - 1)).toEqual(earlier.slice(0, -1));
    extended.slice(0, earlier.length - 1).forEach((group, index) => expect(group).toBe(earlier[index]));
    expect(shape(earlier)).toEqual(before);
  });

  it('answers nothing when the list does not extend the earlier one', () => {
    const posts = ['a@0', 'a@1', 'b@2'].map(post);
    const earlier = posts.slice(1);
    expect(groupAppended(earlier, groupPosts(earlier), posts)).toBeUndefined();
    expect(groupAppended(posts, groupPosts(posts), posts.slice(0, 2))).toBeUndefined();
    expect(groupAppended([], [], posts)).toBeUndefined();
  });
});

describe('the groups of one window over time', () => {
  const shape = (groups: ReturnType<typeof groupPosts>) => groups.map((group) => `${group.showDateDivider ? '|' : ''}${group.posts.map((p) => p.id).join(',')}`);
  const posts = (...specs: string[]) => specs.map(post);
  type Shown = { posts: Post[]; forceBreak: string | null };
  const withBob = posts('a@0', 'b@1', 'c@2', 'c@3', 'b@3', 'c@4');

  it.each<[string, Shown, Shown, string[]]>([
    ['the unread divider goes: the split group joins again', { posts: posts('a@0', 'b@1', 'c@2', 'c@3', 'c@4'), forceBreak: '4' }, { posts: posts('a@0', 'b@1', 'c@2', 'c@3', 'c@4'), forceBreak: null }, ['|1', '2', '3,4,5']],
    ['a message between two of one author is deleted: they join', { posts: withBob, forceBreak: null }, { posts: withBob.filter((p) => p.id !== '5'), forceBreak: null }, ['|1', '2', '3,4,6']],
    ['an older page put in front: the first group still starts a group', { posts: withBob.slice(3), forceBreak: null }, { posts: withBob, forceBreak: null }, ['|1', '2', '3', '|4', '5', '6']],
  ])('%s', (_case, before, after, expected) => {
    const { result, rerender } = renderHook((shown: Shown) => useFeedGroups('c:1', shown.posts, shown.forceBreak), { initialProps: before });
    rerender(after);
    expect(shape(result.current)).toEqual(expected);
  });
});
