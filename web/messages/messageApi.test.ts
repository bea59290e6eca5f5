import { afterEach, describe, expect, it } from 'vitest';
import { fakeBridge } from '../platform/testing/fakeBridge';
import { buildAllowedMentions, sendMessage } from './messageApi';

describe('buildAllowedMentions', () => {
  it.each([
    ['nobody', { userIds: [], everyone: false }, undefined],
    ['users only, each once and in order', { userIds: ['2', '1', '2'], everyone: false }, { parse: ['ALLOWED_MENTION_TYPE_USERS'], users: ['2', '1'] }],
    ['everyone only', { userIds: [], everyone: true }, { parse: ['ALLOWED_MENTION_TYPE_EVERYONE'] }],
    ['users and everyone', { userIds: ['7'], everyone: true }, { parse: ['ALLOWED_MENTION_TYPE_USERS', 'ALLOWED_MENTION_TYPE_EVERYONE'], users: ['7'] }],
  ])('%s', (_name, mentions, expected) => {
    expect(buildAllowedMentions(mentions)).toEqual(expected);
  });

  it('names at most 100 users', () => {
    const userIds = Array.from({ length: 120 }, (_, index) => String(index + 1));
    expect(buildAllowedMentions({ userIds, everyone: false })?.users).toHaveLength(100);
  });
});

describe('sendMessage', () => {
  afterEach(() => fakeBridge.reset());
  const sentBody = (call: number) => JSON.parse((fakeBridge.callsOf('api_fetch')[call] as { req: { body: string } }).req.body);

  it.each([
    ['a full reply', (nonce: string) => ({ message_id: 42, accepted_at: '1700000000000', nonce }), (nonce: string) => ({ messageId: '42', acceptedAt: '1700000000000', nonce })],
    ['an empty reply', () => ({}), () => ({ messageId: '', acceptedAt: '0', nonce: '' })],
  ])('sends a fresh nonce each time and reads %s as text', async (_name, reply, expected) => {
    fakeBridge.handle('api_fetch', (request) => {
      const { nonce } = JSON.parse((request as { req: { body: string } }).req.body);
      return { status: 200, headers: [], body: JSON.stringify(reply(nonce)) };
    });
    const first = await sendMessage('1', '31', 'hi');
    await sendMessage('1', '31', 'hi');
    const nonce = sentBody(0).nonce;
    expect(nonce).not.toBe(sentBody(1).nonce);
    expect(first).toEqual(expected(nonce));
  });
});
