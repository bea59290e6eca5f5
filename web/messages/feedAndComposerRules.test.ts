import { afterEach, describe, expect, it } from 'vitest';
import { toPost, useBlocksStore, useDmChannelsStore, type Post } from '../data';
import { i18n } from '../platform/i18n/i18n';
import { fitAttachmentSize } from './AttachmentImage';
import { refusedConversationText } from './conversationBlock';
import { mentionPopupPosition } from './MentionSuggestions';
import { pickImageFile } from './pickImageFile';
import { postMentionsMe } from './postMentionsMe';
import { sameMentionSet } from './sameMentionSet';

describe('the frame of a message picture', () => {
  it.each([
    ['wide, bound by the width', 1000, 500, { width: 380, height: 190 }],
    ['tall, bound by the height', 200, 800, { width: 105, height: 420 }],
    ['small, never enlarged', 100, 50, { width: 100, height: 50 }],
    ['no size', undefined, undefined, { width: 380, height: 285 }],
    ['a zero side', 0, 300, { width: 380, height: 285 }],
  ])('%s', (_name, width, height, frame) => {
    expect(fitAttachmentSize(width, height, 380, 420)).toEqual(frame);
  });
});

describe('the mention popup beside the caret', () => {
  const caret = (top: number, left: number) => new DOMRect(left, top, 1, 18);
  it.each([
    ['above when it fits', caret(500, 100), 200, 1280, { top: 292, left: 100 }],
    ['below when it does not', caret(100, 100), 200, 1280, { top: 126, left: 100 }],
    ['kept off the right edge', caret(500, 1200), 200, 1280, { top: 292, left: 992 }],
    ['kept off the left edge', caret(500, 2), 200, 1280, { top: 292, left: 8 }],
    ['a window narrower than the popup', caret(500, 100), 200, 200, { top: 292, left: 8 }],
  ])('%s', (_name, anchor, height, width, position) => {
    expect(mentionPopupPosition(anchor, height, width)).toEqual(position);
  });
});

describe('the picture among pasted or dropped files', () => {
  const files = (...list: File[]) => ({ files: list as unknown as FileList });
  const text = new File(['x'], 'notes.txt', { type: 'text/plain' });
  const png = new File(['x'], 'a.png', { type: 'image/png' });
  const gif = new File(['x'], 'b.gif', { type: 'image/gif' });
  it.each([
    ['no files', files(), undefined, false],
    ['only a document', files(text), undefined, true],
    ['the first picture after a document', files(text, png, gif), png, false],
  ])('%s', (_name, data, file, hasOtherFile) => {
    expect(pickImageFile(data)).toEqual(file ? { file, hasOtherFile } : { hasOtherFile });
  });
});

describe('whether a post mentions the signed-in user', () => {
  const alice = { id: '1', username: 'alice' };
  const bob = { id: '2', username: 'bob' };
  const post = (fields: Partial<Parameters<typeof toPost>[0]>): Post =>
    toPost({ content: 'x', id: '9', channelId: '5', timestamp: '2026-01-01T00:00:00.000Z', author: alice, ...fields });
  it.each([
    ['named among the mentions', post({ mentions: [bob] }), true],
    ['everyone', post({ mentionEveryone: true }), true],
    ['someone else', post({ mentions: [alice] }), false],
    ['an own message', post({ author: bob, mentions: [bob] }), false],
    ['a system message', post({ type: 7, mentions: [bob] }), false],
  ])('%s', (_name, given, expected) => {
    expect(postMentionsMe(given, '2')).toBe(expected);
  });
  it('nobody is signed in', () => expect(postMentionsMe(post({ mentionEveryone: true }), null)).toBe(false));
});

describe('an edit keeps its mentions', () => {
  it.each([
    ['the same people in another order', { userIds: ['1', '2'], everyone: false }, { userIds: ['2', '1'], everyone: false }, true],
    ['one removed', { userIds: ['1', '2'], everyone: false }, { userIds: ['1'], everyone: false }, false],
    ['one swapped', { userIds: ['1', '2'], everyone: false }, { userIds: ['1', '3'], everyone: false }, false],
    ['everyone added', { userIds: [], everyone: false }, { userIds: [], everyone: true }, false],
  ])('%s', (_name, initial, current, same) => {
    expect(sameMentionSet(initial, current)).toBe(same);
  });
});

describe('why the service refused a message', () => {
  afterEach(() => {
    useDmChannelsStore.getState().clear();
    useBlocksStore.getState().clear();
  });
  const conversation = { id: '50', name: '', recipients: [{ id: '7', username: 'vera' }], unreadCount: 0, unreadMentionCount: 0, lastReadMessageId: '0', lastMessageAt: '0' };

  it.each([
    ['the signed-in user blocked the other person', true, 'Вы не можете отправить сообщение в этот диалог'],
    ['the other person restricted messages', false, 'К сожалению, пользователь ограничил отправку сообщений'],
  ])('%s', (_name, blockedByMe, text) => {
    useDmChannelsStore.getState().replaceAll([conversation]);
    if (blockedByMe) useBlocksStore.getState().add({ id: '7', username: 'vera', blockedAt: 1 });
    expect(refusedConversationText(i18n.t.bind(i18n), '50')).toBe(text);
  });

  it('says nothing of its own outside a direct conversation', () => {
    expect(refusedConversationText(i18n.t.bind(i18n), '51')).toBeUndefined();
  });
});
