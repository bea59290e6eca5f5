import { describe, expect, test } from 'vitest';
import { shouldScrollToEnd, type AutoScrollState } from './feedAutoScroll';

const base: AutoScrollState = { ready: true, scrollToBottomToken: 0, newestPostId: '10', atBottom: true };
const at = (changes: Partial<AutoScrollState>): AutoScrollState => ({ ...base, ...changes });

describe('shouldScrollToEnd', () => {
  test.each<[string, AutoScrollState, AutoScrollState, number, boolean]>([
    ['the feed becomes ready without unread messages', at({ ready: false }), base, -1, true],
    ['the feed becomes ready at a first unread group', at({ ready: false }), base, 3, false],
    ['the feed stays ready', base, base, -1, false],
    ['a send asks for the end', base, at({ scrollToBottomToken: 1 }), 3, true],
    ['the token goes back to zero', at({ scrollToBottomToken: 4 }), at({ scrollToBottomToken: 0 }), -1, false],
    ['a new message while at the bottom', base, at({ newestPostId: '11' }), -1, true],
    ['a new message while reading older ones', at({ atBottom: false }), at({ newestPostId: '11', atBottom: false }), -1, false],
    ['the first message of an empty feed', at({ newestPostId: null }), at({ newestPostId: '11' }), -1, false],
    ['newer pages still to load', at({ newestPostId: null }), at({ newestPostId: null }), -1, false],
    ['the window reaches the live end by paging', at({ newestPostId: null }), at({ newestPostId: '40' }), -1, false],
  ])('%s', (_case, previous, next, firstUnreadGroupIndex, expected) => {
    expect(shouldScrollToEnd(previous, next, firstUnreadGroupIndex)).toBe(expected);
  });
});
