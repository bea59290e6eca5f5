import { afterEach, describe, expect, it, vi } from 'vitest';
import type { ChatMessage } from '../data/records/messages';
import type { GalleryItem } from './mediaApi';
import { groupMediaByMonth } from './mediaGroups';
import { initialMediaState, mediaReducer, nextPageBefore, type MediaAction, type MediaState } from './mediaState';

const attachment = (id: string, contentType = 'image/png') => ({ id, contentType, sizeBytes: '1', width: 1, height: 1, animated: false });
const item = (messageId: string, createdAt = 0): GalleryItem => ({ attachment: attachment(`a${messageId}`), messageId, authorId: '1', createdAt });

describe('grouping by month', () => {
  afterEach(() => vi.useRealTimers());

  it('puts consecutive items of one month together, names earlier years, and starts a new group for a month met again', () => {
    vi.useFakeTimers({ now: new Date(2026, 5, 1) });
    const march = new Date(2026, 2, 20).getTime();
    const lastMarch = new Date(2025, 2, 5).getTime();
    const groups = groupMediaByMonth([item('9', march), item('8', march - 86_400_000), item('7', lastMarch), item('6', march)], 'ru');
    expect(groups.map(({ key, label, items }) => [key, label, items.map((entry) => entry.messageId)])).toEqual([
      ['2026-03', 'Март', ['9', '8']],
      ['2025-03', 'Март 2025', ['7']],
      ['2026-03', 'Март', ['6']],
    ]);
  });
});

describe('the gallery state', () => {
  const run = (actions: MediaAction[], state: MediaState = initialMediaState) => actions.reduce(mediaReducer, state);
  const page = (ids: string[], hasMore: boolean) => ({ items: ids.map((id) => item(id)), hasMore });
  const ids = (state: MediaState) => state.items.map((entry) => entry.messageId);

  it('never lets a page of an earlier conversation or generation fill the current gallery', () => {
    const state = run([
      { type: 'start', channelId: 'a', generation: 1 },
      { type: 'start', channelId: 'b', generation: 2 },
      { type: 'page', channelId: 'a', generation: 1, page: page(['1'], true), replace: true },
      { type: 'failed', channelId: 'a', generation: 1 },
    ]);
    expect(state).toMatchObject({ channelId: 'b', items: [], status: 'loading', inFlight: true });
    // The same conversation shown again is a new generation as well.
    const shownAgain = run(
      [
        { type: 'start', channelId: 'b', generation: 3 },
        { type: 'page', channelId: 'b', generation: 2, page: page(['5'], false), replace: true },
        { type: 'page', channelId: 'b', generation: 3, page: page(['9', '8'], true), replace: true },
      ],
      state,
    );
    expect(shownAgain).toMatchObject({ status: 'ready', hasMore: true, inFlight: false });
    expect(ids(shownAgain)).toEqual(['9', '8']);
  });

  it('pages before the last item only while more exist, nothing is in flight and nothing failed', () => {
    const tag = { channelId: 'c', generation: 1 };
    const first = run([{ type: 'start', ...tag }, { type: 'page', ...tag, page: page(['50', '49'], true), replace: true }]);
    expect(nextPageBefore(first)).toBe('49');
    expect(nextPageBefore(run([{ type: 'loading', ...tag }], first))).toBeNull();
    const last = run([{ type: 'loading', ...tag }, { type: 'page', ...tag, page: page(['48'], false), replace: false }], first);
    expect(ids(last)).toEqual(['50', '49', '48']);
    expect(nextPageBefore(last)).toBeNull();
    const failed = run([{ type: 'loading', ...tag }, { type: 'failed', ...tag }], first);
    expect(failed).toMatchObject({ status: 'error' });
    expect(ids(failed)).toEqual(['50', '49']);
    expect(nextPageBefore(failed)).toBeNull();
  });

  it('follows new image messages and deletions of its own conversation only', () => {
    const tag = { channelId: 'c', generation: 1 };
    const shown = run([{ type: 'start', ...tag }, { type: 'page', ...tag, page: page(['5', '4'], false), replace: true }]);
    const message = (id: string, channelId: string, contentType?: string) =>
      ({ id, channelId, createdAt: '1000', author: { id: '2' }, attachment: contentType ? attachment(`a${id}`, contentType) : undefined }) as unknown as ChatMessage;
    const created = (id: string, channelId: string, contentType?: string): MediaAction => ({
      type: 'dispatch',
      notice: { kind: 'created', channelId, message: message(id, channelId, contentType) },
    });
    const state = run(
      [
        created('6', 'c', 'image/webp'),
        created('6', 'c', 'image/webp'),
        created('7', 'c'),
        created('8', 'c', 'application/pdf'),
        created('9', 'other', 'image/png'),
        { type: 'dispatch', notice: { kind: 'deleted', channelId: 'c', messageId: '4' } },
      ],
      shown,
    );
    expect(ids(state)).toEqual(['6', '5']);
    expect(state.items[0]).toMatchObject({ authorId: '2', createdAt: 1000 });
  });
});
