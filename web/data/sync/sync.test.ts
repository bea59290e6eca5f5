import { fakeBridge } from '../../platform/testing/fakeBridge';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useDmChannelsStore } from '../stores/useDmChannelsStore';
import { useServerInboxStore } from '../stores/useServerInboxStore';
import { applyServerChannelInboxDelta, pullAllServerChannelInboxes, pullServerChannelInbox } from './channelInboxSync';
import { SYNC_MAX_PAGES } from './pagedPull';
import { applyPersonalStateDelta, pullPersonalState } from './personalSync';
import { abandonRunningSyncs, channelInboxCursor, personalCursor, resetSyncCursors, setPersonalCursor } from './syncCursors';
import { personalStateDeltaFromJSON, serverChannelInboxDeltaFromJSON } from './syncPages';
import { useChannelInboxStore } from './useChannelInboxStore';

interface SentPage {
  path: string;
  since_version: string;
  page_size: number;
  page_token: string;
}

type PageReply = Record<string, unknown> | { status: number; body: string };

/** Answers sync requests in turn from `replies` (the last one repeats); records every request. */
function serveSync(replies: PageReply[]): SentPage[] {
  const sent: SentPage[] = [];
  fakeBridge.handle('api_fetch', ({ req }) => {
    const { path, body } = req as { path: string; body: string };
    sent.push({ path, ...JSON.parse(body) });
    const reply = replies[Math.min(sent.length - 1, replies.length - 1)];
    if ('status' in reply && typeof reply.status === 'number') return { ...reply, headers: [] };
    return { status: 200, body: JSON.stringify(reply), headers: [] };
  });
  return sent;
}

/** A reply whose answer the test releases. */
function heldReplies() {
  const releases: Array<() => void> = [];
  const sent: SentPage[] = [];
  fakeBridge.handle('api_fetch', ({ req }) => {
    const { path, body } = req as { path: string; body: string };
    sent.push({ path, ...JSON.parse(body) });
    return new Promise((resolve) =>
      releases.push(() => resolve({ status: 200, body: JSON.stringify(page([dmUpsert('50', sent.length)], '', '9')), headers: [] })),
    );
  });
  return { sent, release: () => releases.shift()!() };
}

const page = (deltas: object[], next = '', snapshot = '0', extra: object = {}) => ({
  deltas,
  next_page_token: next,
  snapshot_version: snapshot,
  ...extra,
});
const dmUpsert = (channelId: string, unread: unknown, extra: object = {}) => ({
  entity_type: 'PERSONAL_STATE_ENTITY_TYPE_DM_INBOX',
  entity_id: channelId,
  operation: 'PROJECTION_OPERATION_UPSERT',
  dm_inbox: { channel: { id: channelId, name: `dm ${channelId}`, recipients: [{ id: '8', username: 'bob' }] }, unread_count: unread, ...extra },
});
const serverUpsert = (serverId: string, payload?: object) => ({
  entityType: 1,
  entityId: serverId,
  operation: 1,
  ...(payload ? { serverInbox: payload } : {}),
});
const inboxUpsert = (channelId: string, state?: object) => ({ channel_id: channelId, operation: 1, ...(state ? { state } : {}) });

beforeEach(() => {
  resetSyncCursors();
  abandonRunningSyncs();
  useDmChannelsStore.getState().clear();
  useServerInboxStore.getState().clear();
  useChannelInboxStore.getState().clear();
});
afterEach(() => {
  fakeBridge.reset();
  vi.restoreAllMocks();
});

const dm = (id: string) => useDmChannelsStore.getState().getById(id);

describe('personal pull', () => {
  it('pages with a fixed version and a moving token, then continues from the last snapshot', async () => {
    const sent = serveSync([page([dmUpsert('50', 2)], 't1', '20'), page([dmUpsert('51', 1)], '', '21'), page([], '', '21')]);
    await pullPersonalState();
    await pullPersonalState();
    expect(sent).toEqual([
      { path: '/api/v1/users/@me/messaging/sync', since_version: '0', page_size: 200, page_token: '' },
      { path: '/api/v1/users/@me/messaging/sync', since_version: '0', page_size: 200, page_token: 't1' },
      { path: '/api/v1/users/@me/messaging/sync', since_version: '21', page_size: 200, page_token: '' },
    ]);
    expect(useDmChannelsStore.getState().ids).toEqual(['50', '51']);
    expect(personalCursor()).toBe('21');
  });

  it('starts over from scratch when the service asks, applying nothing of that page', async () => {
    setPersonalCursor('17');
    const sent = serveSync([page([dmUpsert('50', 9)], 'stale', '17', { requires_full_sync: true }), page([dmUpsert('51', 1)], '', '30')]);
    await pullPersonalState();
    expect(sent.map(({ since_version, page_token }) => [since_version, page_token])).toEqual([
      ['17', ''],
      ['0', ''],
    ]);
    expect(useDmChannelsStore.getState().ids).toEqual(['51']);
    expect(personalCursor()).toBe('30');
  });

  it('ignores the from-scratch flag when already at the beginning', async () => {
    serveSync([page([dmUpsert('50', 1)], '', '5', { requiresFullSync: 'true' })]);
    await pullPersonalState();
    expect(useDmChannelsStore.getState().ids).toEqual(['50']);
  });

  it('keeps the cursor at "0" when the request after a restart fails, with one log line', async () => {
    setPersonalCursor('17');
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    serveSync([page([], '', '17', { requires_full_sync: true }), { status: 503, body: '{"code":14,"message":"down"}' }]);
    await expect(pullPersonalState()).rejects.toMatchObject({ status: 503 });
    expect(personalCursor()).toBe('0');
    expect(error).toHaveBeenCalledWith('sync /api/v1/users/@me/messaging/sync failed: http=503 code=14 down');
  });

  it('cuts a pull whose pages never end after 50 requests and moves on from the last snapshot', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    let snapshot = 0;
    const sent: string[] = [];
    fakeBridge.handle('api_fetch', () => {
      sent.push('page');
      snapshot += 1;
      return { status: 200, body: JSON.stringify(page([], `t${snapshot}`, String(snapshot))), headers: [] };
    });
    await pullPersonalState();
    expect(sent).toHaveLength(SYNC_MAX_PAGES);
    expect(error).toHaveBeenCalledWith('pullPersonalState aborted: MAX_PAGES exceeded — backend may be misbehaving');
    expect(personalCursor()).toBe('50');
  });

  it('joins callers into one request chain and runs a reset asked meanwhile once, right after', async () => {
    const { sent, release } = heldReplies();
    const joined = [pullPersonalState(), pullPersonalState(), pullPersonalState()];
    const resets = [pullPersonalState({ reset: true }), pullPersonalState({ reset: true })];
    await vi.waitFor(() => expect(sent).toHaveLength(1));
    release();
    await Promise.all(joined);
    await vi.waitFor(() => expect(sent).toHaveLength(2));
    expect(sent[1].since_version).toBe('0');
    release();
    await Promise.all(resets);
    expect(sent).toHaveLength(2);
  });

  it('lets a pull of a signed-out user apply nothing and move no cursor, and a new pull not join it', async () => {
    const { sent, release } = heldReplies();
    const stale = pullPersonalState();
    await vi.waitFor(() => expect(sent).toHaveLength(1));
    abandonRunningSyncs();
    const fresh = pullPersonalState();
    await vi.waitFor(() => expect(sent).toHaveLength(2));
    release();
    await stale;
    expect(useDmChannelsStore.getState().ids).toEqual([]);
    expect(personalCursor()).toBe('0');
    release();
    await fresh;
    expect(useDmChannelsStore.getState().ids).toEqual(['50']);
    expect(personalCursor()).toBe('9');
  });
});

describe('personal deltas', () => {
  const apply = (json: object) => applyPersonalStateDelta(personalStateDeltaFromJSON(json));

  it('stores a conversation with its unread counts, reading counts and flags given as text', () => {
    apply(dmUpsert('50', '5', { unreadMentionCount: 2, last_read_message_id: '400' }));
    apply(dmUpsert('51', 1));
    expect(dm('50')).toEqual({
      id: '50',
      name: 'dm 50',
      recipients: [{ id: '8', username: 'bob', displayName: undefined, avatar: undefined }],
      unreadCount: 5,
      unreadMentionCount: 2,
      lastReadMessageId: '400',
      lastMessageAt: '0',
    });
    expect(dm('51')).toMatchObject({ unreadMentionCount: 0, lastReadMessageId: '0' });
    apply({ entity_type: 2, entity_id: '51', operation: 'PROJECTION_OPERATION_DELETE' });
    expect(useDmChannelsStore.getState().ids).toEqual(['50']);
  });

  it('skips a conversation upsert without its channel, with a warning', () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    apply({ entity_type: 2, entity_id: '50', operation: 1, dm_inbox: { unread_count: 3 } });
    expect(useDmChannelsStore.getState().ids).toEqual([]);
    expect(warn).toHaveBeenCalledWith('DM_INBOX UPSERT delta missing channel payload', expect.objectContaining({ entityId: '50' }));
  });

  it('stores a server inbox under the entity id, unflagged without payload', () => {
    apply(serverUpsert('3', { server_id: '999', has_unread_mentions: 'true' }));
    apply(serverUpsert('4'));
    expect(useServerInboxStore.getState().byId).toEqual({
      '3': { id: '3', hasUnreadMentions: true },
      '4': { id: '4', hasUnreadMentions: false },
    });
    apply({ entity_type: 1, entity_id: '3', operation: 2 });
    expect(useServerInboxStore.getState().ids).toEqual(['4']);
  });

  it.each([
    ['an unknown operation name', { ...serverUpsert('3', { has_unread_mentions: true }), operation: 'PROJECTION_OPERATION_MERGE' }],
    ['an unspecified entity type', { ...serverUpsert('3', { has_unread_mentions: true }), entityType: 0 }],
  ])('applies nothing for %s', (_case, json) => {
    apply(json);
    expect(useServerInboxStore.getState().ids).toEqual([]);
  });
});

describe('channel-inbox pull', () => {
  const path = (serverId: string) => `/api/v1/servers/${serverId}/messaging/channel-inbox/sync`;

  it('pulls a server page by page into the channel inbox and continues from its snapshot', async () => {
    const sent = serveSync([
      { server_id: '3', ...page([inboxUpsert('31', { has_unread_mentions: true, last_read_message_id: '77' })], 'n', '4') },
      { server_id: '3', ...page([inboxUpsert('32'), { channel_id: '31', operation: 2 }], '', '6') },
      page([]),
    ]);
    await pullServerChannelInbox('3');
    expect(useChannelInboxStore.getState().byId).toEqual({
      '32': { id: '32', serverId: '3', hasUnreadMentions: false, lastReadMessageId: '0' },
    });
    expect(channelInboxCursor('3')).toBe('6');
    await pullServerChannelInbox('3');
    expect(sent.map((request) => [request.path, request.since_version, request.page_token])).toEqual([
      [path('3'), '0', ''],
      [path('3'), '0', 'n'],
      [path('3'), '6', ''],
    ]);
  });

  it('restarts from scratch within the pull, writing the cursor only at its end', async () => {
    serveSync([page([inboxUpsert('31')], '', '8')]);
    await pullServerChannelInbox('3');
    const sent = serveSync([page([inboxUpsert('32')], 'x', '8', { requires_full_sync: true }), page([inboxUpsert('33')], '', '11')]);
    await pullServerChannelInbox('3');
    expect(sent.map((request) => [request.since_version, request.page_token])).toEqual([
      ['8', ''],
      ['0', ''],
    ]);
    expect(useChannelInboxStore.getState().ids).toEqual(['31', '33']);
    expect(channelInboxCursor('3')).toBe('11');

    vi.spyOn(console, 'error').mockImplementation(() => {});
    serveSync([page([], '', '11', { requires_full_sync: true }), { status: 500, body: '' }]);
    await expect(pullServerChannelInbox('3')).rejects.toMatchObject({ status: 500 });
    expect(channelInboxCursor('3')).toBe('11');
  });

  it('pulls every server side by side and resolves even when one fails, naming it', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    fakeBridge.handle('api_fetch', ({ req }) => {
      const { path: requested } = req as { path: string };
      if (requested === path('4')) return { status: 403, body: '{"code":7,"message":"not a member"}', headers: [] };
      const serverId = requested.split('/')[4];
      return { status: 200, body: JSON.stringify(page([inboxUpsert(`${serverId}1`)], '', '2')), headers: [] };
    });
    await pullAllServerChannelInboxes(['3', '4', '5']);
    expect(useChannelInboxStore.getState().ids.toSorted()).toEqual(['31', '51']);
    expect(error).toHaveBeenCalledWith('pullServerChannelInbox(4) failed:', expect.objectContaining({ status: 403 }));
    expect(error.mock.calls.filter(([line]) => String(line).startsWith('pullServerChannelInbox('))).toHaveLength(1);
  });

  it('reads an upsert without state as unflagged and never read', () => {
    applyServerChannelInboxDelta('3', serverChannelInboxDeltaFromJSON({ channelId: 31, operation: 'PROJECTION_OPERATION_UPSERT', state: null }));
    expect(useChannelInboxStore.getState().getById('31')).toEqual({ id: '31', serverId: '3', hasUnreadMentions: false, lastReadMessageId: '0' });
  });
});
