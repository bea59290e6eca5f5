import { describe, expect, it } from 'vitest';
import type { Post } from '../data';
import { groupPosts, type GroupOptions } from './postGrouping';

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
