import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

vi.mock('../data/api/apiRequest', () => ({ apiRequest: vi.fn() }));
vi.mock('../data/realtime/realtimeClient', async (original) => ({ ...(await original<object>()), onReconnected: vi.fn() }));

const { apiRequest } = await import('../data/api/apiRequest');
const { useChannelInboxStore, useDmChannelsStore } = await import('../data');
const { firstUnreadPostId, lastReadForDivider, noteReadOccasion, pendingReadRetries, sendReadMarker, useAutoMarkRead } = await import('./readMarkers');
const { lastSeenPostId } = await import('./lastSeenPost');

const DM = { id: 'd1', name: '', recipients: [], unreadCount: 4, unreadMentionCount: 1, lastReadMessageId: '100', lastMessageAt: '0' };
const INBOX = { id: 'c1', serverId: 's1', hasUnreadMentions: true, lastReadMessageId: '100' };
const posts = (...ids: string[]) => ids.map((id) => ({ id }));

beforeEach(() => {
  useDmChannelsStore.getState().replaceAll([DM]);
  useChannelInboxStore.getState().replaceAll([INBOX]);
  vi.mocked(apiRequest).mockReset();
  vi.spyOn(console, 'error').mockImplementation(() => {});
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
  for (const retry of pendingReadRetries.values()) clearTimeout(retry.timer);
  pendingReadRetries.clear();
});

describe('unread divider', () => {
  it.each([
    ['a channel read up to 100', 'c1', '100'],
    ['a conversation with unread messages', 'd1', '100'],
    ['an unknown channel', 'x', null],
  ])('%s', (_name, channelId, expected) => {
    expect(lastReadForDivider(channelId)).toBe(expected);
  });

  it('ignores a conversation with nothing unread, whatever its stored id', () => {
    useDmChannelsStore.getState().addOrUpdate({ ...DM, unreadCount: 0 });
    expect(lastReadForDivider('d1')).toBeNull();
  });

  it.each([
    ['the first post after 100', '100', posts('99', '100', '101', '102'), '101'],
    ['ids ordered as numbers', '99', posts('98', '100'), '100'],
    ['local posts passed over', '100', posts('100', 'local:x', '120'), '120'],
    ['nothing newer', '105', posts('104', '105'), null],
    ['an unreadable last-read id', 'abc', posts('1'), null],
    ['no last-read id', null, posts('1'), null],
  ])('%s', (_name, lastRead, list, expected) => {
    expect(firstUnreadPostId(lastRead, list)).toBe(expected);
  });
});

describe('sending read markers', () => {
  it('tries at 0, 2, 8 and 23 s, rolls back after each failure, and never starts the same failing cycle again', async () => {
    vi.useFakeTimers();
    const sent: number[] = [];
    const keys = new Set<string>();
    vi.mocked(apiRequest).mockImplementation(async ({ body }) => {
      sent.push(Date.now());
      keys.add(JSON.parse(body as string).idempotency_key);
      expect(useDmChannelsStore.getState().getById('d1')).toMatchObject({ unreadCount: 0, lastReadMessageId: '130' });
      throw new Error('offline');
    });
    const start = Date.now();
    await sendReadMarker('d1', '130');
    expect(useDmChannelsStore.getState().getById('d1')).toEqual(DM);
    await vi.advanceTimersByTimeAsync(30_000);
    expect(sent.map((at) => at - start)).toEqual([0, 2_000, 8_000, 23_000]);
    expect(keys.size).toBe(4);
    expect(pendingReadRetries.size).toBe(0);

    await sendReadMarker('d1', '130');
    expect(sent).toHaveLength(4);
    vi.mocked(apiRequest).mockResolvedValue({});
    await sendReadMarker('d1', '131');
    expect(useDmChannelsStore.getState().getById('d1')).toMatchObject({ lastReadMessageId: '131', unreadCount: 0 });
  });

  it('does not roll back over a newer marker', async () => {
    let fail: (error: Error) => void = () => {};
    vi.mocked(apiRequest).mockImplementationOnce(() => new Promise((_resolve, reject) => (fail = reject))).mockResolvedValue({});
    const older = sendReadMarker('c1', '120');
    await sendReadMarker('c1', '125');
    fail(new Error('late failure'));
    await older;
    expect(useChannelInboxStore.getState().getById('c1')).toMatchObject({ lastReadMessageId: '125', hasUnreadMentions: false });
  });
});

describe('a marker whose four attempts failed', () => {
  const markers = () => vi.mocked(apiRequest).mock.calls.map(([request]) => JSON.parse(request.body as string).last_read_message_id);

  async function exhaust(): Promise<void> {
    vi.useFakeTimers();
    vi.mocked(apiRequest).mockRejectedValue(new Error('offline'));
    await sendReadMarker('d1', '130');
    await vi.advanceTimersByTimeAsync(30_000);
    vi.mocked(apiRequest).mockReset();
    vi.mocked(apiRequest).mockResolvedValue({});
  }

  it.each<[string, () => Promise<void>, string[]]>([
    ['is not sent again while nothing new happened', () => sendReadMarker('d1', '130'), []],
    [
      'is sent again once the connection is back',
      async () => {
        noteReadOccasion();
        await sendReadMarker('d1', '130');
      },
      ['130'],
    ],
    ['gives way to a newer message seen', () => sendReadMarker('d1', '131'), ['131']],
  ])('%s', async (_case, then, sent) => {
    await exhaust();
    await then();
    expect(markers()).toEqual(sent);
  });

  it('is sent again when the window gets the focus back, and not by its own rollback', async () => {
    vi.useFakeTimers();
    const { rerender, unmount } = renderHook((props: { focused: boolean }) => useAutoMarkRead('d1', '130', true, props.focused, () => {}), {
      initialProps: { focused: true },
    });
    vi.mocked(apiRequest).mockRejectedValue(new Error('offline'));
    await act(() => vi.advanceTimersByTimeAsync(60_000));
    expect(apiRequest).toHaveBeenCalledTimes(4);
    vi.mocked(apiRequest).mockReset();
    vi.mocked(apiRequest).mockResolvedValue({});
    rerender({ focused: false });
    await act(() => vi.advanceTimersByTimeAsync(1_000));
    expect(apiRequest).not.toHaveBeenCalled();
    rerender({ focused: true });
    await act(() => vi.advanceTimersByTimeAsync(1_000));
    expect(markers()).toEqual(['130']);
    unmount();
  });
});

describe('the newest message seen whole', () => {
  const view = { top: 100, bottom: 500 };
  it.each<[string, Array<[string, number, number]>, string | null]>([
    ['the last message wholly inside the view', [['10', 120, 200], ['11', 210, 480], ['12', 490, 560]], '11'],
    ['pending messages are passed over', [['10', 120, 200], ['local:x', 210, 300]], '10'],
    ['one cut at the top does not count', [['10', 80, 200]], null],
    ['the greatest id wins whatever the order', [['12', 300, 400], ['11', 120, 200]], '12'],
    ['nothing rendered', [], null],
  ])('%s', (_case, rendered, expected) => {
    expect(lastSeenPostId(view, rendered.map(([id, top, bottom]) => ({ id, top, bottom })))).toBe(expected);
  });
});

describe('marking the newest post read', () => {
  it('marks after half a second at the bottom with the focus, and not when the user scrolls away first', async () => {
    vi.useFakeTimers();
    vi.mocked(apiRequest).mockResolvedValue({});
    const caughtUp = vi.fn();
    const { rerender } = renderHook((props: { atBottom: boolean; focused: boolean; newest: string }) => useAutoMarkRead('c1', props.newest, props.atBottom, props.focused, caughtUp), {
      initialProps: { atBottom: true, focused: true, newest: '130' },
    });
    await act(() => vi.advanceTimersByTimeAsync(300));
    rerender({ atBottom: false, focused: true, newest: '130' });
    await act(() => vi.advanceTimersByTimeAsync(1_000));
    expect(apiRequest).not.toHaveBeenCalled();

    rerender({ atBottom: true, focused: false, newest: '130' });
    await act(() => vi.advanceTimersByTimeAsync(1_000));
    expect(apiRequest).not.toHaveBeenCalled();

    rerender({ atBottom: true, focused: true, newest: '130' });
    await act(() => vi.advanceTimersByTimeAsync(500));
    expect(JSON.parse(vi.mocked(apiRequest).mock.calls[0][0].body as string)).toMatchObject({ last_read_message_id: '130' });
    expect(caughtUp).toHaveBeenCalledTimes(1);

    rerender({ atBottom: true, focused: true, newest: 'local:abc' });
    await act(() => vi.advanceTimersByTimeAsync(1_000));
    expect(apiRequest).toHaveBeenCalledTimes(1);
  });
});
