import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeBridge } from '../../platform/testing/fakeBridge';
import { ChatMessage } from '../records/messages';
import { fetchMessages } from './fetchMessages';
import { pendingPostFromSendResult, postFromMessage, toPost, type Post } from './post';
import { isNewerMessageId, useMessagesStore } from './useMessagesStore';

const post = (id: string, content = `post ${id}`): Post =>
  toPost({ id, channelId: '31', content, timestamp: '2024-01-01T00:00:00.000Z' });
const store = () => useMessagesStore.getState();
const held = () => [...store().ids];
const content = (id: string) => store().getById(id)?.content;

beforeEach(() => {
  store().resetSession();
  store().setActiveChannelId('31');
});
afterEach(() => {
  vi.useRealTimers();
  fakeBridge.reset();
});

describe('post builders', () => {
  it('fills a post from loose fields with the defaults', () => {
    expect(post('5')).toEqual({
      type: 0,
      content: 'post 5',
      id: '5',
      channel_id: '31',
      mentions: [],
      timestamp: '2024-01-01T00:00:00.000Z',
      edited_timestamp: '2024-01-01T00:00:00.000Z',
      pinned: false,
      mention_everyone: false,
    });
  });

  it('dates a message without a creation time now, and its edit time with that', () => {
    vi.useFakeTimers({ now: Date.UTC(2024, 4, 6, 7, 8, 9, 10) });
    const fromService = postFromMessage(ChatMessage.fromJSON({ id: '9', channel_id: '31', created_at: '0', mention_everyone: true }));
    expect([fromService.timestamp, fromService.edited_timestamp, fromService.mention_everyone]).toEqual([
      '2024-05-06T07:08:09.010Z',
      '2024-05-06T07:08:09.010Z',
      true,
    ]);
  });

  it.each([
    ['0', '0', /^local:/, '2024-05-06T07:08:09.010Z'],
    ['', '1700000000000', /^local:/, '2023-11-14T22:13:20.000Z'],
    ['88', '1700000000000', /^88$/, '2023-11-14T22:13:20.000Z'],
  ])('names a sent post by the service id %j or a local one', (messageId, acceptedAt, id, time) => {
    vi.useFakeTimers({ now: Date.UTC(2024, 4, 6, 7, 8, 9, 10) });
    const sent = pendingPostFromSendResult('31', 'hi', { messageId, acceptedAt, nonce: '' }, { id: '7', username: 'alice' });
    expect(sent.id).toMatch(id);
    expect([sent.timestamp, sent.edited_timestamp]).toEqual([time, time]);
  });
});

describe('useMessagesStore', () => {
  it.each([
    ['101', '100', true],
    ['99', '100', false],
    ['18446744073709551616', '18446744073709551615', true],
    ['local:x', '100', true],
    ['abc', '100', false],
  ])('counts %s as newer than %s: %s', (a, b, newer) => {
    expect(isNewerMessageId(a, b)).toBe(newer);
  });

  it('keeps live posts newer than a loaded page after it, unless more follow the page', () => {
    const epoch = store().windowEpoch;
    store().setChannelPosts('31', [post('90'), post('100')], false);
    store().addChannelPost('31', post('101'));
    store().addChannelPost('31', post('local:abc'));
    store().setChannelPosts('31', [post('95'), post('100', 'reloaded')], false);
    expect(held()).toEqual(['95', '100', '101', 'local:abc']);
    expect(content('100')).toBe('reloaded');
    store().setChannelPosts('31', [post('95'), post('100')], true);
    expect(held()).toEqual(['95', '100']);
    expect([store().hasMoreAfter, store().windowEpoch]).toEqual([true, epoch + 3]);
  });

  describe('a sent message and the service\'s copy of it, told apart by their send\'s nonce', () => {
    const sent = (id: string, nonce?: string, text = 'hi') =>
      toPost({ id, channelId: '31', content: text, timestamp: '2024-01-01T00:00:00.000Z', nonce });

    it.each([
      ['the copy replaces a pending post where it stands', [sent('local:n1', 'n1'), post('12'), sent('20', 'n1', 'echo')], ['20', '12'], 'echo'],
      ['a pending post after its copy is dropped', [post('12'), sent('20', 'n1', 'echo'), sent('local:n1', 'n1')], ['12', '20'], 'echo'],
      ['another nonce is another message', [sent('local:n1', 'n1'), sent('20', 'n2', 'echo')], ['local:n1', '20'], 'echo'],
      ['without a nonce nothing is matched', [sent('local:a'), sent('20', undefined, 'echo')], ['local:a', '20'], 'echo'],
      ['a copy under a known id replaces that post only', [sent('local:n1', 'n1'), sent('20', 'n1', 'first'), sent('20', 'n1', 'edited')], ['20'], 'edited'],
    ])('%s', (_name, added, order, text) => {
      store().setChannelPosts('31', [post('10')], false);
      for (const one of added) store().addChannelPost('31', one);
      expect(held()).toEqual(['10', ...order]);
      expect(content('20')).toBe(text);
    });

    it('carries the nonce of the send result and of the service\'s message', () => {
      const pending = pendingPostFromSendResult('31', 'hi', { messageId: '', acceptedAt: '0', nonce: 'n1' }, undefined);
      expect([pending.id, pending.nonce]).toEqual(['local:n1', 'n1']);
      expect(postFromMessage(ChatMessage.fromJSON({ id: '9', channel_id: '31', nonce: 'n1' })).nonce).toBe('n1');
      expect(toPost({ id: '9', channelId: '31', content: '', timestamp: '', nonce: '' })).not.toHaveProperty('nonce');
    });
  });

  it('adds older and newer pages around the held posts, never replacing one held', () => {
    store().setChannelPosts('31', [post('10', 'held')], false);
    store().prependPosts('31', [post('8'), post('9'), post('10', 'again'), post('8', 'twice')]);
    store().appendPosts('31', [post('11'), post('9')]);
    expect(held()).toEqual(['8', '9', '10', '11']);
    expect([content('10'), content('8')]).toEqual(['held', 'post 8']);
  });

  describe('merging the newest page after missed events', () => {
    const window = (...ids: string[]) => store().setChannelPosts('31', ids.map((id) => post(id, 'held')), false);

    it.each([
      // held window, page, more before the page, outcome, held afterwards
      [['8', '9', '10'], ['9', '11', '12'], true, 'merged', ['8', '9', '11', '12']],
      [['8', '10', 'local:p'], ['9', '10', '11'], true, 'merged', ['8', '9', '10', '11', 'local:p']],
      [['5', '6'], ['6', '7'], false, 'merged', ['6', '7']],
      [['8', '9', '10', '13'], ['9', '11', '12'], true, 'merged', ['8', '9', '11', '12', '13']],
      [['8', '9', 'local:p'], ['20', '21'], true, 'replaced', ['20', '21', 'local:p']],
      [[], ['20', '21'], true, 'replaced', ['20', '21']],
      [['8'], [], false, 'skipped', ['8']],
    ])('held %j, newest page %j (more before: %s): %s into %j', (before, page, hasMoreBefore, outcome, after) => {
      window(...before);
      expect(store().mergeNewestPosts('31', page.map((id) => post(id, 'reloaded')), hasMoreBefore)).toBe(outcome);
      expect(held()).toEqual(after);
    });

    it('takes the reloaded record of a held post, and the newest id', () => {
      window('8', '9');
      store().mergeNewestPosts('31', [post('9', 'edited'), post('10')], true);
      expect([content('8'), content('9'), store().newestMessageId]).toEqual(['held', 'edited', '10']);
    });

    it('starts a new window when the page does not meet the held posts', () => {
      window('8');
      const epoch = store().windowEpoch;
      store().mergeNewestPosts('31', [post('20')], true);
      expect(store().windowEpoch).toBe(epoch + 1);
    });

    it('leaves a window that does not reach the newest message, and another channel, alone', () => {
      store().setChannelPosts('31', [post('8')], true);
      expect(store().mergeNewestPosts('31', [post('9')], false)).toBe('skipped');
      store().setHasMoreAfter(false);
      expect(store().mergeNewestPosts('99', [post('9')], false)).toBe('skipped');
      expect(held()).toEqual(['8']);
    });
  });

  it('shares what a live post does not change, and gives the changed members new identities', () => {
    const many = Array.from({ length: 3000 }, (_, i) => post(String(i + 1)));
    store().setChannelPosts('31', many, false);
    const before = store();
    store().addChannelPost('31', post('3001'));
    store().addChannelPost('31', post('5', 'edited'));
    store().remove('7');
    const after = store();
    expect([after.ids === before.ids, after.byId === before.byId]).toEqual([false, false]);
    expect([after.ids.length, after.byId.size, after.ids.at(-1), after.ids.at(5)]).toEqual([3000, 3000, '3001', '6']);
    expect([before.ids.length, before.byId.get('5')?.content, content('5'), before.byId.has('7'), after.byId.has('7')]).toEqual([
      3000,
      'post 5',
      'edited',
      true,
      false,
    ]);
  });

  it('changes nothing for a channel that is not the open one', () => {
    const epoch = store().windowEpoch;
    store().addChannelPost('99', post('1'));
    store().setChannelPosts('99', [post('2')], false);
    store().prependPosts('99', [post('3')]);
    expect([held(), store().windowEpoch]).toEqual([[], epoch]);
  });

  it('resets the session but keeps counting its two counters', () => {
    const { windowEpoch, scrollToBottomToken } = store();
    store().setChannelPosts('31', [post('1')], true);
    store().requestScrollToBottom();
    store().setNewestMessageId('1');
    store().resetSession();
    expect([held(), store().byId.size]).toEqual([[], 0]);
    expect(store()).toMatchObject({
      activeChannelId: null,
      hasMoreAfter: false,
      newestMessageId: null,
      scrollToBottomToken: scrollToBottomToken + 1,
      windowEpoch: windowEpoch + 1,
    });
  });
});

describe('fetchMessages', () => {
  it.each([
    [{}, '/api/v1/channels/31/messages?limit=30', ['3', '2', '1'], ['1', '2', '3']],
    [{ limit: 100, beforeId: '9' }, '/api/v1/channels/31/messages?limit=100&before_message_id=9', ['3', '2', '1'], ['1', '2', '3']],
    [{ afterId: '0', beforeId: '0' }, '/api/v1/channels/31/messages?limit=30', ['3', '2', '1'], ['1', '2', '3']],
    [{ afterId: '1' }, '/api/v1/channels/31/messages?limit=30&after_message_id=1', ['2', '3'], ['2', '3']],
  ])('%j asks for %s and answers oldest first', async (query, path, served, expected) => {
    fakeBridge.handle('api_fetch', () => ({
      status: 200,
      headers: [],
      body: JSON.stringify({ messages: served.map((id) => ({ id, channel_id: '31' })), has_more_before: true }),
    }));
    const page = await fetchMessages('31', query);
    expect((fakeBridge.callsOf('api_fetch')[0] as { req: { path: string } }).req.path).toBe(path);
    expect([page.messages.map((message) => message.id), page.hasMoreBefore, page.hasMoreAfter]).toEqual([expected, true, false]);
  });
});
