import { fakeBridge } from '../platform/testing/fakeBridge';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useMessagesStore } from '../data/messages/useMessagesStore';
import { dmNotificationScopeKey } from '../data/notifications/notificationScopes';
import { useNotificationSettingsStore } from '../data/notifications/useNotificationSettingsStore';
import type { User } from '../data/records/users';
import { useSessionStore } from '../data/session/useSessionStore';
import { useDmChannelsStore, type DmConversation } from '../data/stores/useDmChannelsStore';
import type { Res } from '../platform/bridge/records';
import { enableDmNotifier, startDmNotifier, stopDmNotifier } from './dmNotifier';

const ME = '1';
const conversation = (unreadCount: number): DmConversation => ({
  id: 'd1',
  name: '',
  recipients: [{ id: '2', username: 'anna', displayName: 'Anna' }],
  unreadCount,
  unreadMentionCount: 0,
  lastReadMessageId: '0',
  lastMessageAt: '0',
});
const lastMessageReply = (authorId: string): Res => ({
  status: 200,
  body: JSON.stringify({ messages: [{ id: '9', channel_id: 'd1', author: { id: authorId, username: authorId === ME ? 'me' : 'anna', display_name: authorId === ME ? 'Me' : 'Anna' }, content: ' hi ' }] }),
  headers: [],
});
// The notifier's work after a store change is a chain of bridge calls answered at once.
const settle = async () => {
  for (let round = 0; round < 10; round++) await new Promise((done) => setTimeout(done, 0));
};

describe('the direct-message notifier', () => {
  let plays: number;
  beforeEach(() => {
    plays = 0;
    vi.spyOn(HTMLMediaElement.prototype, 'play').mockImplementation(() => {
      plays++;
      return Promise.resolve();
    });
    useSessionStore.setState({ me: { id: ME, username: 'me' } as User });
    useDmChannelsStore.getState().replaceAll([conversation(2)]);
    useNotificationSettingsStore.getState().clear();
    useMessagesStore.getState().setActiveChannelId(null);
    fakeBridge.handle('send_dm_notification', () => null);
  });
  afterEach(() => {
    stopDmNotifier();
    fakeBridge.reset();
    vi.restoreAllMocks();
  });

  it.each([
    ['a message in the background', { focused: false, open: 'd1', muted: false, author: '2' }, true],
    ['a message in another conversation, window focused', { focused: true, open: 'd9', muted: false, author: '2' }, true],
    ['a message in the conversation on screen', { focused: true, open: 'd1', muted: false, author: '2' }, false],
    ['a muted conversation', { focused: false, open: null, muted: true, author: '2' }, false],
    ["the user's own message from another device", { focused: false, open: null, muted: false, author: ME }, false],
  ])('%s', async (_case, { focused, open, muted, author }, notifies) => {
    fakeBridge.handle('plugin:window|is_focused', () => focused);
    fakeBridge.handle('api_fetch', () => lastMessageReply(author));
    useMessagesStore.getState().setActiveChannelId(open);
    if (muted) useNotificationSettingsStore.getState().setScope(dmNotificationScopeKey('d1'), { muted: true, desktop: true, sound: true });
    startDmNotifier();
    enableDmNotifier();
    await settle();
    useDmChannelsStore.getState().addOrUpdate(conversation(3));
    await settle();
    expect(fakeBridge.callsOf('send_dm_notification')).toEqual(notifies ? [{ channelId: 'd1', title: 'Anna', body: 'hi' }] : []);
    expect(plays).toBe(notifies ? 1 : 0);
  });

  it('shows the message as the feed reads it, not its markup', async () => {
    fakeBridge.handle('plugin:window|is_focused', () => false);
    const content = String.raw`[example.com](https://example.com/a) для <@42> \[срочно\]`;
    fakeBridge.handle('api_fetch', () => ({
      ...lastMessageReply('2'),
      body: JSON.stringify({ messages: [{ id: '9', channel_id: 'd1', author: { id: '2', username: 'anna', display_name: 'Anna' }, content, mentions: [{ id: '42', username: 'vera' }] }] }),
    }));
    startDmNotifier();
    enableDmNotifier();
    await settle();
    useDmChannelsStore.getState().addOrUpdate(conversation(3));
    await settle();
    expect(fakeBridge.callsOf('send_dm_notification')).toEqual([{ channelId: 'd1', title: 'Anna', body: 'example.com для @vera [срочно]' }]);
  });

  it('counts that grew before the first pull ended never notify; two messages within 500 ms play one sound', async () => {
    fakeBridge.handle('api_fetch', () => lastMessageReply('2'));
    startDmNotifier();
    useDmChannelsStore.getState().addOrUpdate(conversation(5));
    await settle();
    expect(fakeBridge.callsOf('send_dm_notification')).toEqual([]);
    enableDmNotifier();
    useDmChannelsStore.getState().addOrUpdate(conversation(6));
    useDmChannelsStore.getState().addOrUpdate(conversation(7));
    await settle();
    expect(fakeBridge.callsOf('send_dm_notification')).toHaveLength(2);
    expect(plays).toBe(1);
  });
});
