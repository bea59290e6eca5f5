import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Res } from '../platform/bridge/records';
import { fakeBridge } from '../platform/testing/fakeBridge';
import { useDmChannelsStore, type DmConversation, type DmRecipient } from '../data/stores/useDmChannelsStore';
import { dmConversationTitle, sortDmConversations, unreadBadgeText } from '../data/stores/dmConversations';
import { directLoader, mergeDmConversations } from './directLoader';
import { USER_SEARCH_DEBOUNCE_MS, useUserSearch } from './userSearch';

vi.mock('./directApi', async (original) => ({ ...(await original<object>()), listDmChannels: vi.fn() }));
vi.mock('../data/sync/personalSync', async (original) => ({ ...(await original<object>()), pullPersonalState: vi.fn(async () => {}) }));
const listDmChannels = vi.mocked((await import('./directApi')).listDmChannels);

const person = (id: string, username: string, displayName?: string): DmRecipient => ({ id, username, displayName });
const conversation = (id: string, lastMessageAt: string, recipients: DmRecipient[] = [], name = ''): DmConversation => ({
  id,
  name,
  recipients,
  unreadCount: 0,
  unreadMentionCount: 0,
  lastReadMessageId: '0',
  lastMessageAt,
});

describe('the conversation list', () => {
  it('orders by the last message, newest first, keeping the store order on ties and counting a missing time as 0', () => {
    const list = [conversation('a', '5'), conversation('b', ''), conversation('c', '9'), conversation('d', '5'), conversation('e', 'x')];
    expect(sortDmConversations(list).map((entry) => entry.id)).toEqual(['c', 'a', 'd', 'b', 'e']);
  });

  it.each([
    ['display names, else usernames', [person('1', 'anna', 'Anna'), person('2', 'cleo', 'Cleo'), person('3', 'bob')], 'group', 'Anna, Cleo, bob'],
    ['an empty display name', [person('1', 'bob', '')], '', 'bob'],
    ['the name without recipients', [], 'Notes', 'Notes'],
  ])('titles a conversation by %s', (_case, recipients, name, title) => {
    expect(dmConversationTitle(conversation('1', '0', recipients, name))).toBe(title);
  });

  it.each([
    [1, '1'],
    [99, '99'],
    [100, '99+'],
    [150, '99+'],
  ])('shows %i unread as "%s"', (count, text) => expect(unreadBadgeText(count)).toBe(text));

  it("keeps the store's unread state of a listed conversation", () => {
    const held = { a: { ...conversation('a', '1'), unreadCount: 3, unreadMentionCount: 1, lastReadMessageId: '40' } };
    const merged = mergeDmConversations([conversation('a', '7', [person('2', 'bob')]), conversation('b', '2')], held);
    expect(merged).toEqual([
      { ...conversation('a', '7', [person('2', 'bob')]), unreadCount: 3, unreadMentionCount: 1, lastReadMessageId: '40' },
      conversation('b', '2'),
    ]);
  });
});

describe('the conversation list loader', () => {
  it.each<[string, () => Promise<DmConversation[]>, string[]]>([
    ['a listed conversation replaces what was held', async () => [conversation('b', '3')], ['b']],
    ['an empty list empties the store', async () => [], []],
    ['a failed list keeps what the sync had loaded', () => Promise.reject(new Error('offline')), ['a']],
  ])('%s', async (_case, answer, held) => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    listDmChannels.mockImplementationOnce(answer);
    useDmChannelsStore.getState().replaceAll([{ ...conversation('a', '1'), unreadCount: 2 }]);
    await directLoader({ params: { channelId: 'a' } });
    expect(useDmChannelsStore.getState().ids).toEqual(held);
  });
});

describe('the user search', () => {
  const reply = (users: DmRecipient[]): Res => ({ status: 200, body: JSON.stringify({ users }), headers: [] });
  let asked: { query: string; answer: (res: Res) => void }[];

  beforeEach(() => {
    vi.useFakeTimers();
    asked = [];
    useDmChannelsStore.getState().replaceAll([
      conversation('d1', '2', [person('2', 'bob', 'Bob')]),
      conversation('d2', '9', [person('3', 'bobby'), person('4', 'carol')]),
      conversation('d3', '1', [person('5', 'dora')]),
    ]);
    fakeBridge.handle('api_fetch', ({ req }) => {
      const path = (req as { path: string }).path;
      const query = new URL(path, 'https://api.invalid').searchParams.get('query') ?? '';
      return new Promise<Res>((answer) => asked.push({ query, answer }));
    });
  });
  afterEach(() => {
    fakeBridge.reset();
    vi.useRealTimers();
  });

  const search = (initial: string) =>
    renderHook(({ text }: { text: string }) => useUserSearch(text, { excludeUserId: '1' }), { initialProps: { text: initial } });
  const answer = async (index: number, users: DmRecipient[]) => {
    await act(async () => asked[index].answer(reply(users)));
  };

  it('filters conversations from the first character but asks the service only from the third', async () => {
    const view = search(' bo ');
    expect(view.result.current).toMatchObject({ active: true, query: 'bo', status: 'idle', users: [] });
    expect(view.result.current.conversations.map((entry) => entry.id)).toEqual(['d2', 'd1']);
    await act(async () => vi.advanceTimersByTime(1000));
    expect(asked).toEqual([]);
    view.rerender({ text: 'zz' });
    expect(view.result.current).toMatchObject({ conversations: [], status: 'idle' });
  });

  it('asks 300 ms after the last change, once, and offers neither the signed-in user nor the sole peer of a matching conversation', async () => {
    const view = search('bob');
    expect(view.result.current.status).toBe('loading');
    await act(async () => vi.advanceTimersByTime(USER_SEARCH_DEBOUNCE_MS - 1));
    view.rerender({ text: 'bobb' });
    await act(async () => vi.advanceTimersByTime(USER_SEARCH_DEBOUNCE_MS - 1));
    expect(asked).toEqual([]);
    await act(async () => vi.advanceTimersByTime(1));
    expect(asked.map((entry) => entry.query)).toEqual(['bobb']);
    await answer(0, [person('1', 'bobbi-me'), person('3', 'bobby'), person('6', 'bobber')]);
    // bobby is one of two recipients of d2, so he is still offered.
    expect(view.result.current).toMatchObject({ status: 'ready', users: [{ id: '3' }, { id: '6' }] });

    view.rerender({ text: 'bob' });
    await act(async () => vi.advanceTimersByTime(USER_SEARCH_DEBOUNCE_MS));
    await answer(1, [person('2', 'bob', 'Bob'), person('6', 'bobber')]);
    expect(view.result.current.users.map((user) => user.id)).toEqual(['6']);
  });

  it('drops an answer that arrives after the query changed', async () => {
    const view = search('dor');
    await act(async () => vi.advanceTimersByTime(USER_SEARCH_DEBOUNCE_MS));
    view.rerender({ text: 'car' });
    await answer(0, [person('7', 'dorian')]);
    expect(view.result.current).toMatchObject({ query: 'car', status: 'loading', users: [] });
    await act(async () => vi.advanceTimersByTime(USER_SEARCH_DEBOUNCE_MS));
    await answer(1, [person('8', 'carl')]);
    expect(view.result.current).toMatchObject({ status: 'ready', users: [{ id: '8' }] });
  });

  it('reports a failed search and keeps the matching conversations', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const view = search('dora');
    await act(async () => vi.advanceTimersByTime(USER_SEARCH_DEBOUNCE_MS));
    await act(async () => asked[0].answer({ status: 500, body: JSON.stringify({ code: 13, message: 'boom' }), headers: [] }));
    expect(view.result.current).toMatchObject({ status: 'error', users: [] });
    expect(view.result.current.conversations.map((entry) => entry.id)).toEqual(['d3']);
    expect(error).toHaveBeenCalledWith('searchUsers failed', expect.anything());
    error.mockRestore();
  });
});
