import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ChatMessage } from '../records/messages';
import { pendingPostFromSendResult, postFromMessage, toPost, type Post } from './post';
import { isNewerMessageId, useMessagesStore } from './useMessagesStore';

const post = (id: string, content = `post ${id}`): Post =>
  toPost({ id, channelId: '31', content, timestamp: '2024-01-01T00:00:00.000Z' });
const store = () => useMessagesStore.getState();

beforeEach(() => {
  store().resetSession();
  store().setActiveChannelId('31');
});
afterEach(() => vi.useRealTimers());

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
    const sent = pendingPostFromSendResult('31', 'hi', { messageId, acceptedAt }, { id: '7', username: 'alice' });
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
    expect(store().ids).toEqual(['95', '100', '101', 'local:abc']);
    expect(store().byId['100'].content).toBe('reloaded');
    store().setChannelPosts('31', [post('95'), post('100')], true);
    expect(store().ids).toEqual(['95', '100']);
    expect([store().hasMoreAfter, store().windowEpoch]).toEqual([true, epoch + 3]);
  });

  it('adds older and newer pages around the held posts, never replacing one held', () => {
    store().setChannelPosts('31', [post('10', 'held')], false);
    store().prependPosts('31', [post('8'), post('9'), post('10', 'again'), post('8', 'twice')]);
    store().appendPosts('31', [post('11'), post('9')]);
    expect(store().ids).toEqual(['8', '9', '10', '11']);
    expect([store().byId['10'].content, store().byId['8'].content]).toEqual(['held', 'post 8']);
  });

  it('changes nothing for a channel that is not the open one', () => {
    const epoch = store().windowEpoch;
    store().addChannelPost('99', post('1'));
    store().setChannelPosts('99', [post('2')], false);
    store().prependPosts('99', [post('3')]);
    expect([store().ids, store().windowEpoch]).toEqual([[], epoch]);
  });

  it('resets the session but keeps counting its two counters', () => {
    const { windowEpoch, scrollToBottomToken } = store();
    store().setChannelPosts('31', [post('1')], true);
    store().requestScrollToBottom();
    store().setNewestMessageId('1');
    store().resetSession();
    expect(store()).toMatchObject({
      ids: [],
      byId: {},
      activeChannelId: null,
      hasMoreAfter: false,
      newestMessageId: null,
      scrollToBottomToken: scrollToBottomToken + 1,
      windowEpoch: windowEpoch + 1,
    });
  });
});
