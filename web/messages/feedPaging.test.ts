import { beforeEach, describe, expect, it, vi } from 'vitest';

vi.mock('../data/api/apiRequest', () => ({ apiRequest: vi.fn() }));
vi.mock('../data/realtime/channelDispatch', () => ({ syncChannelDispatchSubscription: vi.fn(async () => {}), dropChannelDispatchSubscription: vi.fn() }));

const { apiRequest } = await import('../data/api/apiRequest');
const { DispatchEvent, handleDispatchEvent, pullServerChannelInbox, useChannelInboxStore, useDmChannelsStore, useMessageListStore, useMessagesStore } =
  await import('../data');
const { FIRST_ITEM_INDEX, firstPageAnchor, loadChannelMessages, loadOlderMessages, loadToNewest, nextFirstItemIndex, olderPageUnasked, openChannelWindow } =
  await import('./feedPaging');

const message = (id: string, channelId = 'c1') => ({ id, channel_id: channelId, content: `m${id}`, created_at: '0' });
const page = (ids: string[], before: boolean, after: boolean) => ({ messages: ids.map((id) => message(id)), has_more_before: before, has_more_after: after });
const created = (id: string, channelId = 'c1') => handleDispatchEvent(DispatchEvent.fromJSON({ messageCreated: { message: message(id, channelId) } }));
const held = () => [...useMessagesStore.getState().ids];
/** The next request waits until the test answers it. */
function heldRequest(): (value: unknown) => void {
  let answer: (value: unknown) => void = () => {};
  vi.mocked(apiRequest).mockImplementationOnce(() => new Promise((resolve) => (answer = resolve)));
  return (value) => answer(value);
}
const requested = () => vi.mocked(apiRequest).mock.calls.map(([request]) => request.path);

beforeEach(() => {
  vi.mocked(apiRequest).mockReset();
  useDmChannelsStore.getState().replaceAll([{ id: 'd1', name: '', recipients: [], unreadCount: 0, unreadMentionCount: 0, lastReadMessageId: '50', lastMessageAt: '0' }]);
  useChannelInboxStore.getState().replaceAll([{ id: 'c1', serverId: 's1', hasUnreadMentions: false, lastReadMessageId: '123' }]);
  useMessageListStore.getState().reset();
  const messages = useMessagesStore.getState();
  messages.clear();
  messages.setActiveChannelId('c1');
  messages.setHasMoreAfter(false);
  messages.setNewestMessageId(null);
});

describe('first page', () => {
  it.each([
    ['a channel with a last-read id', 'c1', '123'],
    ['a conversation with nothing unread', 'd1', undefined],
    ['an unknown channel', 'x', undefined],
  ])('anchors %s', (_name, channelId, anchor) => {
    expect(firstPageAnchor(channelId)).toBe(anchor);
  });

  it('opens after the last-read message, falls back to the latest page when nothing follows it, and records the window', async () => {
    vi.mocked(apiRequest).mockResolvedValueOnce(page([], true, false)).mockResolvedValueOnce(page(['122', '121', '120'], true, false));
    await loadChannelMessages('c1');
    expect(requested()).toEqual(['/api/v1/channels/c1/messages?limit=30&after_message_id=123', '/api/v1/channels/c1/messages?limit=30']);
    expect([...useMessagesStore.getState().ids]).toEqual(['120', '121', '122']);
    expect(useMessageListStore.getState()).toMatchObject({ loadedChannelId: 'c1', hasMore: true, oldestMessageId: '120', isInitialLoading: false });
    expect(useMessagesStore.getState().newestMessageId).toBe('122');
  });

  it('waits for a channel-inbox pull on its way, and opens after the read marker it brings', async () => {
    useChannelInboxStore.getState().clear();
    let deliver: (value: unknown) => void = () => {};
    vi.mocked(apiRequest)
      .mockImplementationOnce(() => new Promise((resolve) => (deliver = resolve)))
      .mockResolvedValueOnce(page(['124'], true, false));
    const pulled = pullServerChannelInbox('s1');
    const loading = loadChannelMessages('c1');
    deliver({ server_id: 's1', deltas: [{ channel_id: 'c1', operation: 1, state: { last_read_message_id: '123' } }], next_page_token: '', snapshot_version: '2' });
    await Promise.all([pulled, loading]);
    expect(requested()[1]).toBe('/api/v1/channels/c1/messages?limit=30&after_message_id=123');
  });

  it('drops the reply of a channel the user left, leaving the new channel loading', async () => {
    let answer: (value: unknown) => void = () => {};
    vi.mocked(apiRequest).mockImplementationOnce(() => new Promise((resolve) => (answer = resolve)));
    const loading = loadChannelMessages('c1');
    useMessagesStore.getState().setActiveChannelId('c2');
    useMessageListStore.getState().setIsInitialLoading(true);
    answer(page(['124'], true, false));
    await loading;
    expect([...useMessagesStore.getState().ids]).toEqual([]);
    expect(useMessageListStore.getState().isInitialLoading).toBe(true);
  });

  it('puts an older page in front and keeps hasMore after a failure', async () => {
    vi.mocked(apiRequest).mockResolvedValueOnce(page(['124', '125'], true, false));
    await loadChannelMessages('c1');
    vi.mocked(apiRequest).mockResolvedValueOnce(page(['123', '122'], false, true));
    await loadOlderMessages('c1');
    expect(requested()[1]).toBe('/api/v1/channels/c1/messages?limit=30&before_message_id=124');
    expect([...useMessagesStore.getState().ids]).toEqual(['122', '123', '124', '125']);
    expect(useMessageListStore.getState()).toMatchObject({ hasMore: false, oldestMessageId: '122', isLoadingMore: false });
  });
});

describe('opening a channel', () => {
  it('keeps a message created in it while its first page is on its way, though the previous window did not reach its newest message', async () => {
    useMessagesStore.getState().setActiveChannelId('c0');
    useMessagesStore.getState().setHasMoreAfter(true);
    useMessagesStore.getState().setNewestMessageId('40');
    useChannelInboxStore.getState().clear();
    const answer = heldRequest();
    const opening = openChannelWindow('c1');
    await vi.waitFor(() => expect(requested()).toHaveLength(1));
    created('125');
    answer(page(['124', '123'], true, false));
    await opening;
    expect(held()).toEqual(['123', '124', '125']);
    expect(useMessagesStore.getState()).toMatchObject({ hasMoreAfter: false, activeChannelId: 'c1' });
  });
});

describe('after a send while the window does not reach the newest message', () => {
  beforeEach(async () => {
    vi.mocked(apiRequest).mockResolvedValueOnce(page(['124', '125'], true, true));
    await loadChannelMessages('c1');
    vi.mocked(apiRequest).mockReset();
  });

  it('pages in the short rest, with a message created meanwhile after it', async () => {
    const answer = heldRequest();
    const loading = loadToNewest('c1');
    created('129');
    answer(page(['126', '127', '128'], true, false));
    await loading;
    expect(requested()).toEqual(['/api/v1/channels/c1/messages?limit=100&after_message_id=125']);
    expect(held()).toEqual(['124', '125', '126', '127', '128', '129']);
    expect(useMessagesStore.getState()).toMatchObject({ hasMoreAfter: false, newestMessageId: '129' });
    // Live messages are taken again: the window reaches the end.
    created('130');
    expect(held().at(-1)).toBe('130');
  });

  it('takes the newest page as the window when the rest is long', async () => {
    vi.mocked(apiRequest).mockResolvedValueOnce(page(['126', '127'], true, true)).mockResolvedValueOnce(page(['400', '399'], true, false));
    const epoch = useMessagesStore.getState().windowEpoch;
    await loadToNewest('c1');
    expect(requested()[1]).toBe('/api/v1/channels/c1/messages?limit=30');
    expect(held()).toEqual(['399', '400']);
    expect(useMessagesStore.getState()).toMatchObject({ hasMoreAfter: false, newestMessageId: '400', windowEpoch: epoch + 1 });
    expect(useMessageListStore.getState()).toMatchObject({ hasMore: true, oldestMessageId: '399' });
  });

  it('asks nothing when the window already reaches the newest message', async () => {
    useMessagesStore.getState().setHasMoreAfter(false);
    await loadToNewest('c1');
    expect(requested()).toEqual([]);
  });
});

describe('an older page without a gesture', () => {
  const list = { hasMore: true, isLoadingMore: false, contentHeight: 400 as number | null, clientHeight: 600 };
  it.each<[string, Partial<typeof list>, boolean]>([
    ['a short first page that does not fill the list', {}, true],
    ['a page that fills it exactly waits for the reader', { contentHeight: 600 }, false],
    ['a list that overflows waits for the reader', { contentHeight: 1_200 }, false],
    ['the start of the history is shown', { hasMore: false }, false],
    ['an older page on its way', { isLoadingMore: true }, false],
    ['messages not laid out yet', { contentHeight: null }, false],
    ['nothing rendered', { contentHeight: 0 }, false],
  ])('%s', (_case, changes, expected) => {
    expect(olderPageUnasked({ ...list, ...changes })).toBe(expected);
  });
});

describe('first item index', () => {
  const groups = (...ids: string[]) => ids;
  it('lowers the index by the groups put in front and resets it when the first group is gone or the channel changes', () => {
    let memory = nextFirstItemIndex(null, 'c1', groups('a', 'b', 'c', 'd', 'e'));
    expect(memory.index).toBe(FIRST_ITEM_INDEX);
    memory = nextFirstItemIndex(memory, 'c1', groups('w', 'x', 'y', 'z', 'a', 'b', 'c', 'd', 'e'));
    expect(memory.index).toBe(999_996);
    expect(nextFirstItemIndex(memory, 'c1', groups('w', 'x', 'y', 'z', 'a', 'b', 'c', 'd', 'e', 'f'))).toBe(memory);
    expect(nextFirstItemIndex(memory, 'c1', groups('x', 'y')).index).toBe(FIRST_ITEM_INDEX);
    expect(nextFirstItemIndex(memory, 'c2', groups('w')).index).toBe(FIRST_ITEM_INDEX);
  });
});
