import { describe, expect, test } from 'vitest';
import { autoScrollTarget, endStillPending, type AutoScrollState, type AutoScrollTarget } from './feedAutoScroll';

const base: AutoScrollState = { ready: true, scrollToBottomToken: 0, newestPostId: '10', atBottom: true };
const at = (changes: Partial<AutoScrollState>): AutoScrollState => ({ ...base, ...changes });

describe('autoScrollTarget', () => {
  test.each<[string, AutoScrollState, AutoScrollState, number, AutoScrollTarget | null]>([
    ['the feed becomes ready without unread messages', at({ ready: false }), base, -1, 'end'],
    ['the feed becomes ready at a first unread group', at({ ready: false }), base, 3, 'firstUnread'],
    ['the feed stays ready', base, base, -1, null],
    ['a send asks for the end', base, at({ scrollToBottomToken: 1 }), 3, 'end'],
    ['the token goes back to zero', at({ scrollToBottomToken: 4 }), at({ scrollToBottomToken: 0 }), -1, null],
    ['a new message while at the bottom', base, at({ newestPostId: '11' }), -1, 'end'],
    ['a new message while reading older ones', at({ atBottom: false }), at({ newestPostId: '11', atBottom: false }), -1, null],
    ['the first message of an empty feed', at({ newestPostId: null }), at({ newestPostId: '11' }), -1, null],
    ['newer pages still to load', at({ newestPostId: null }), at({ newestPostId: null }), -1, null],
    ['the window reaches the live end by paging', at({ newestPostId: null }), at({ newestPostId: '40' }), -1, null],
    ['a send brought a new window: it opens at its end, not at the unread group', at({ ready: false, endPending: true }), base, 3, 'end'],
  ])('%s', (_case, previous, next, firstUnreadGroupIndex, expected) => {
    expect(autoScrollTarget(previous, next, firstUnreadGroupIndex)).toBe(expected);
  });
});

describe('endStillPending', () => {
  test.each<[string, AutoScrollState, AutoScrollState, boolean]>([
    ['a send asks while the list positions itself', at({ ready: false }), at({ ready: false, scrollToBottomToken: 1 }), true],
    ['the request waits across renders', at({ ready: false, endPending: true }), at({ ready: false }), true],
    ['the list became ready: the request is served', at({ ready: false, endPending: true }), base, false],
    ['a ready list serves a send at once', base, at({ scrollToBottomToken: 1 }), false],
  ])('%s', (_case, previous, next, expected) => {
    expect(endStillPending(previous, next)).toBe(expected);
  });
});
