import { fakeBridge } from '../../platform/testing/fakeBridge';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useMessagesStore } from '../messages/useMessagesStore';
import { personalCursor, resetSyncCursors, setChannelInboxCursor, channelInboxCursor } from '../sync/syncCursors';
import { DISPATCH_SEEN_CAP, DISPATCH_SEEN_MAX_AGE_MS, clearSeenDispatchEvents, markDispatchEventSeen } from './dispatchSeen';
import { handleDispatchPublication } from './handleDispatchEvent';
import { onMessageDispatch, type MessageDispatchNotice } from './messageDispatch';
import { setPersonalDispatchHandlers } from './personalDispatchHandlers';
import { forgetPersonalStreamVersion } from './personalStreamVersion';
import { personalHandlers } from './realtimeHandlers';

const PERSONAL = 'DISPATCH_STREAM_TYPE_PERSONAL';
const CHANNEL = 'DISPATCH_STREAM_TYPE_CHANNEL';

const message = (id: string, channelId = '31', content = `text ${id}`) => ({
  id,
  channel_id: channelId,
  content,
  created_at: '1700000000000',
  author: { id: '7', username: 'alice' },
});

let nextEvent = 0;
/** An envelope as the service publishes it. */
const envelope = (payload: object, stream = PERSONAL, version?: string, eventId = `e${++nextEvent}`) => ({
  event_id: eventId,
  stream_type: stream,
  stream_id: '7',
  ...(version === undefined ? {} : { stream_version: version }),
  ...payload,
});
const created = (id: string, channelId?: string) => ({ message_created: { message: message(id, channelId) } });
const personalSync = { personal_state_sync_required: {} };

let notices: MessageDispatchNotice[];
let stopListening: () => void;
beforeEach(() => {
  clearSeenDispatchEvents();
  forgetPersonalStreamVersion();
  setPersonalDispatchHandlers({});
  useMessagesStore.getState().resetSession();
  useMessagesStore.getState().setActiveChannelId('31');
  notices = [];
  stopListening = onMessageDispatch((notice) => notices.push(notice));
});
afterEach(() => {
  stopListening();
  fakeBridge.reset();
  vi.useRealTimers();
  vi.restoreAllMocks();
});

const heldIds = () => [...useMessagesStore.getState().ids];

describe('markDispatchEventSeen', () => {
  it('remembers an event id per stream type, and never an empty id', () => {
    expect([markDispatchEventSeen('a', 2), markDispatchEventSeen('a', 2), markDispatchEventSeen('a', 3)]).toEqual([true, false, true]);
    expect([markDispatchEventSeen('', 2), markDispatchEventSeen('', 2)]).toEqual([true, true]);
  });

  it('prunes old keys once full, and drops a full map of fresh keys whole', () => {
    vi.useFakeTimers({ now: 1_000_000 });
    for (let i = 0; i < DISPATCH_SEEN_CAP - 1; i += 1) markDispatchEventSeen(`old${i}`, 2);
    vi.advanceTimersByTime(DISPATCH_SEEN_MAX_AGE_MS + 1);
    markDispatchEventSeen('young', 2);
    markDispatchEventSeen('newcomer', 2); // 500 held: the old ones go, the young one stays
    expect(markDispatchEventSeen('old0', 2)).toBe(true);
    expect(markDispatchEventSeen('young', 2)).toBe(false);

    clearSeenDispatchEvents();
    for (let i = 0; i < DISPATCH_SEEN_CAP; i += 1) markDispatchEventSeen(`fresh${i}`, 2);
    expect(markDispatchEventSeen('last', 2)).toBe(true);
    expect(markDispatchEventSeen('fresh0', 2)).toBe(true);
    expect(markDispatchEventSeen('last', 2)).toBe(false);
  });

  it('lets a repeated member event through once, and one without id every time', () => {
    const updates: string[] = [];
    setPersonalDispatchHandlers({ onServerMemberUpdated: (event) => updates.push(event.userId) });
    const update = { server_member_updated: { server_id: '3', user_id: '8' } };
    handleDispatchPublication(envelope(update, PERSONAL, undefined, 'same'));
    handleDispatchPublication(envelope(update, PERSONAL, undefined, 'same'));
    handleDispatchPublication(envelope(update, PERSONAL, undefined, ''));
    handleDispatchPublication(envelope(update, PERSONAL, undefined, ''));
    expect(updates).toEqual(['8', '8', '8']);
  });
});

describe('personal stream versions', () => {
  it('drops old and repeated versions, reports a gap once and still applies the gapped event', () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const gaps = vi.fn();
    setPersonalDispatchHandlers({ onPersonalGap: gaps });
    for (const [version, id] of [['5', '100'], ['5', '101'], ['9', '102'], ['6', '103'], ['10', '104']]) {
      handleDispatchPublication(envelope(created(id), PERSONAL, version));
    }
    expect(heldIds()).toEqual(['100', '102', '104']);
    expect(gaps).toHaveBeenCalledOnce();
    expect(warn).toHaveBeenCalledWith('personal stream_version gap detected', { from: '5', to: '9' });
  });

  it.each([['abc'], ['0'], ['-3']])('processes a version of %s without recording it', (version) => {
    handleDispatchPublication(envelope(created('100'), PERSONAL, '5'));
    handleDispatchPublication(envelope(created('101'), PERSONAL, version));
    handleDispatchPublication(envelope(created('102'), PERSONAL, '6'));
    expect(heldIds()).toEqual(['100', '101', '102']);
  });

  it('checks versions on the personal stream only and starts a new baseline after being forgotten', () => {
    handleDispatchPublication(envelope(created('100'), PERSONAL, '50'));
    handleDispatchPublication(envelope(created('101'), CHANNEL, '3'));
    forgetPersonalStreamVersion();
    handleDispatchPublication(envelope(created('102'), PERSONAL, '2'));
    expect(heldIds()).toEqual(['100', '101', '102']);
  });

  it('turns a gap into a pull from scratch, so the missed message arrives once and nothing doubles', async () => {
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    setPersonalDispatchHandlers(personalHandlers());
    setChannelInboxCursor('3', '40');
    const sinceVersions: string[] = [];
    fakeBridge.handle('api_fetch', ({ req }) => {
      sinceVersions.push(JSON.parse((req as { body: string }).body).since_version);
      return { status: 200, body: JSON.stringify({ deltas: [], next_page_token: '', snapshot_version: '12' }), headers: [] };
    });
    handleDispatchPublication(envelope(created('100'), PERSONAL, '1'));
    handleDispatchPublication(envelope(created('102'), PERSONAL, '3'));
    expect(channelInboxCursor('3')).toBe('0');
    await vi.waitFor(() => expect(personalCursor()).toBe('12'));
    expect(sinceVersions).toEqual(['0']);
    // The missed event delivered late is older than the recorded version; the repeat of 3 too.
    handleDispatchPublication(envelope(created('101'), PERSONAL, '2'));
    handleDispatchPublication(envelope(created('102'), PERSONAL, '3'));
    expect(heldIds()).toEqual(['100', '102']);
    resetSyncCursors();
  });
});

describe('message events', () => {
  it('adds a created message of the open channel at the end and tells the listeners', () => {
    handleDispatchPublication(envelope(created('100'), CHANNEL));
    handleDispatchPublication(envelope(created('200', '99'), CHANNEL));
    expect(heldIds()).toEqual(['100']);
    expect(useMessagesStore.getState().newestMessageId).toBe('100');
    expect(notices.map((notice) => [notice.kind, notice.channelId])).toEqual([
      ['created', '31'],
      ['created', '99'],
    ]);
  });

  it('tells the listeners but leaves a window that does not reach the newest message alone', () => {
    useMessagesStore.getState().setHasMoreAfter(true);
    handleDispatchPublication(envelope(created('100'), CHANNEL));
    expect(heldIds()).toEqual([]);
    expect(notices).toHaveLength(1);
  });

  it('absorbs the same message arriving on the personal and the channel stream', () => {
    handleDispatchPublication(envelope(created('100'), CHANNEL));
    handleDispatchPublication(envelope(created('100'), PERSONAL, '1'));
    expect(heldIds()).toEqual(['100']);
  });

  it('replaces a held message in place on update and ignores an update of one not held', () => {
    handleDispatchPublication(envelope(created('100'), CHANNEL));
    handleDispatchPublication(envelope(created('101'), CHANNEL));
    const edit = (id: string) => ({ message_updated: { message: { ...message(id), content: 'edited', edited_at: '1700000001000' } } });
    handleDispatchPublication(envelope(edit('100'), CHANNEL));
    handleDispatchPublication(envelope(edit('555'), CHANNEL));
    const { byId } = useMessagesStore.getState();
    expect(heldIds()).toEqual(['100', '101']);
    expect(byId.get('100')?.content).toBe('edited');
    expect(byId.get('100')?.edited_timestamp).toBe('2023-11-14T22:13:21.000Z');
    expect(notices).toHaveLength(2);
  });

  it('removes a deleted message of the open channel and tells the listeners either way', () => {
    handleDispatchPublication(envelope(created('100'), CHANNEL));
    handleDispatchPublication(envelope({ message_deleted: { message_id: '100', channel_id: '31' } }, CHANNEL));
    handleDispatchPublication(envelope({ message_deleted: { message_id: '7', channel_id: '99' } }, CHANNEL));
    expect(heldIds()).toEqual([]);
    expect(notices.slice(1)).toEqual([
      { kind: 'deleted', channelId: '31', messageId: '100' },
      { kind: 'deleted', channelId: '99', messageId: '7' },
    ]);
  });

  it('drops data that is not an envelope with one log line', () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    handleDispatchPublication('{not json');
    expect(error).toHaveBeenCalledWith('failed to parse dispatch event', expect.any(SyntaxError));
    expect(heldIds()).toEqual([]);
  });

  it('routes the other personal cases to their handlers', () => {
    const calls: unknown[][] = [];
    const record = (name: string) => (...args: unknown[]) => calls.push([name, ...args]);
    setPersonalDispatchHandlers({
      onPersonalStateSyncRequired: record('personal'),
      onServerChannelInboxSyncRequired: record('inbox'),
      onServerJoinRequestsChanged: record('requests'),
      onMyJoinRequestChanged: record('mine'),
      onServerMemberRemoved: record('removed'),
    });
    handleDispatchPublication(envelope(personalSync));
    handleDispatchPublication(envelope({ server_channel_inbox_sync_required: { server_id: '3' } }));
    handleDispatchPublication(envelope({ server_join_requests_changed: { server_id: '4' } }));
    handleDispatchPublication(envelope({ my_join_request_changed: { server_id: '5' } }));
    handleDispatchPublication(envelope({ server_member_removed: { server_id: '6', user_id: '8' } }));
    handleDispatchPublication(envelope({ server_state_sync_required: { server_id: '6' } }));
    expect(calls).toEqual([['personal'], ['inbox', '3'], ['requests', '4'], ['mine', '5'], ['removed', '6', '8']]);
  });
});
