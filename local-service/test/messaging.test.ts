import { Centrifuge } from 'centrifuge';
import { afterEach, describe, expect, it, vi } from 'vitest';
import WebSocket from 'ws';
import { DEMO_CHANNELS, DEMO_SERVER_ID } from '../src/api/demoCommunity';
import { ALICE, BOB, CAROL, call, useLocalService, type Json } from './harness';

const ALICE_ID = '1000000000000000001';
const BOB_ID = '1000000000000000002';
const { general: GENERAL, aliceAndBob: DIRECT } = DEMO_CHANNELS;
const PATIENTLY = { timeout: 10_000, interval: 50 };

interface Account {
  email: string;
  password: string;
}

describe('messaging: sending, editing and deleting', () => {
  const { env, api, login } = useLocalService();
  const clients: Centrifuge[] = [];
  afterEach(() => {
    for (const client of clients.splice(0)) client.disconnect();
  });

  const as = (account: Account) => login(account.email, account.password);
  const send = (token: string, channelId: string, body: unknown) => call('POST', api(`/api/v1/channels/${channelId}/messages`), { token, body });
  const messagePath = (channelId: string, messageId: string) => api(`/api/v1/channels/${channelId}/messages/${messageId}`);

  /** A connected client of the account; `personal` collects what arrives on its personal channel. */
  async function connectedClient(account: Account) {
    const session = await as(account);
    const fetchToken = async (path: string) => (await call('GET', api(path), { token: session })).json.token as string;
    const client = new Centrifuge(env.service.realtimeUrl, { websocket: WebSocket, getToken: () => fetchToken('/api/v1/rtc/connection-token') });
    clients.push(client);
    const personal: Json[] = [];
    client.on('publication', (ctx) => personal.push(ctx.data));
    const connected = new Promise((resolve) => client.once('connected', resolve));
    client.connect();
    await connected;

    /** Subscribes to a channel's stream; answers what arrives on it. */
    async function follow(channelId: string): Promise<Json[]> {
      const channel = `channel:${channelId}`;
      const sub = client.newSubscription(channel, { getToken: () => fetchToken(`/api/v1/rtc/subscription-token?${new URLSearchParams({ channel })}`) });
      const received: Json[] = [];
      sub.on('publication', (ctx) => received.push(ctx.data));
      const subscribed = new Promise((resolve) => sub.once('subscribed', resolve));
      sub.subscribe();
      await subscribed;
      return received;
    }
    return { personal, follow };
  }

  it('publishes a sent message, with its sender\'s nonce, on the channel stream as message_created, one stream version after the last', async () => {
    const bob = await connectedClient(BOB);
    const onGeneral = await bob.follow(GENERAL);
    const alice = await as(ALICE);

    const first = await send(alice, GENERAL, {
      server_id: DEMO_SERVER_ID,
      channel_id: GENERAL,
      content: 'Привет, <@1000000000000000002>',
      nonce: 'nonce-1',
      allowed_mentions: { parse: ['ALLOWED_MENTION_TYPE_USERS'], users: [BOB_ID, BOB_ID] },
    });
    expect(first.status).toBe(200);
    expect(first.json).toEqual({ message_id: expect.stringMatching(/^\d+$/), accepted_at: expect.stringMatching(/^\d+$/), nonce: 'nonce-1' });
    const second = await send(alice, GENERAL, { content: 'Кто играет?', nonce: 'nonce-2' });
    expect(BigInt(second.json.message_id)).toBeGreaterThan(BigInt(first.json.message_id));

    await vi.waitFor(() => expect(onGeneral).toHaveLength(2), PATIENTLY);
    expect(onGeneral[0]).toEqual({
      event_id: expect.any(String),
      occurred_at: expect.stringMatching(/^\d+$/),
      stream_type: 'DISPATCH_STREAM_TYPE_CHANNEL',
      stream_id: GENERAL,
      stream_version: expect.stringMatching(/^\d+$/),
      message_created: {
        message: {
          id: first.json.message_id,
          server_id: DEMO_SERVER_ID,
          channel_id: GENERAL,
          author: { id: ALICE_ID, username: 'alice', display_name: 'Alice' },
          content: 'Привет, <@1000000000000000002>',
          created_at: first.json.accepted_at,
          edited_at: '0',
          deleted_at: '0',
          mention_everyone: false,
          mentions: [{ id: BOB_ID, username: 'bob', display_name: 'Bob' }],
          nonce: 'nonce-1',
          type: 'MESSAGE_TYPE_DEFAULT',
        },
      },
    });
    expect(Number(onGeneral[1].stream_version)).toBe(Number(onGeneral[0].stream_version) + 1);
    expect(onGeneral[1].message_created.message.id).toBe(second.json.message_id);

    const newest = await call('GET', api(`/api/v1/channels/${GENERAL}/messages?limit=2`), { token: alice });
    expect(newest.json.messages.map((message: Json) => message.id)).toEqual([second.json.message_id, first.json.message_id]);
  });

  it('tells the other side of a direct conversation, on its personal stream, that its personal state changed', async () => {
    const bob = await connectedClient(BOB);
    expect((await send(await as(ALICE), DIRECT, { content: 'Ты тут?' })).status).toBe(200);
    await vi.waitFor(() => expect(bob.personal).toHaveLength(1), PATIENTLY);
    expect(bob.personal[0]).toMatchObject({
      stream_type: 'DISPATCH_STREAM_TYPE_PERSONAL',
      stream_id: BOB_ID,
      stream_version: '1',
      personal_state_sync_required: {},
    });
  });

  it('publishes an edit as message_updated and a deletion as message_deleted', async () => {
    const bob = await connectedClient(BOB);
    const onDirect = await bob.follow(DIRECT);
    const alice = await as(ALICE);
    const { message_id: id } = (await send(alice, DIRECT, { content: 'Опечтка' })).json;

    const edited = await call('PATCH', messagePath(DIRECT, id), { token: alice, body: { server_id: '0', channel_id: DIRECT, message_id: id, content: 'Опечатка' } });
    expect(edited.status).toBe(204);
    const deleted = await call('DELETE', `${messagePath(DIRECT, id)}?server_id=0`, { token: alice });
    expect(deleted.status).toBe(204);

    await vi.waitFor(() => expect(onDirect).toHaveLength(3), PATIENTLY);
    expect(onDirect[1].message_updated.message).toMatchObject({ id, content: 'Опечатка', edited_at: expect.not.stringMatching(/^0$/) });
    expect(onDirect[2].message_deleted).toEqual({ message_id: id, server_id: '0', channel_id: DIRECT, deleted_at: expect.stringMatching(/^[1-9]\d*$/) });
    const listed = await call('GET', api(`/api/v1/channels/${DIRECT}/messages`), { token: alice });
    expect(listed.json.messages.map((message: Json) => message.id)).not.toContain(id);
  });

  it.each([
    ['a non-member sends to a server channel', CAROL, 'POST', GENERAL, '', { content: 'Привет' }, 403, 7],
    ['a stranger sends to a direct conversation', CAROL, 'POST', DIRECT, '', { content: 'Привет' }, 403, 7],
    ['a plain member mentions everyone', BOB, 'POST', GENERAL, '', { content: '@everyone', allowed_mentions: { parse: ['ALLOWED_MENTION_TYPE_EVERYONE'] } }, 403, 7],
    ['a message of white space only', ALICE, 'POST', GENERAL, '', { content: ' \n ' }, 400, 3],
    ['an attachment that was never uploaded', ALICE, 'POST', GENERAL, '', { content: 'Фото', attachment_id: '77' }, 400, 3],
    ['mentions that are not ids', ALICE, 'POST', GENERAL, '', { content: 'Эй', allowed_mentions: { users: ['bob'] } }, 400, 3],
    ['an unknown channel', ALICE, 'POST', '3199999999999999999', '', { content: 'Привет' }, 404, 5],
    ["an edit of another's message", BOB, 'PATCH', DIRECT, '/3400000000000000001', { content: 'Моё' }, 403, 7],
    ["a deletion of another's message", BOB, 'DELETE', DIRECT, '/3400000000000000001', undefined, 403, 7],
    ['a deletion of an unknown message', ALICE, 'DELETE', DIRECT, '/3400000000000000099', undefined, 404, 5],
  ])('refuses %s', async (_case, account, method, channelId, messagePart, body, status, code) => {
    const answer = await call(method, api(`/api/v1/channels/${channelId}/messages${messagePart}`), { token: await as(account), body });
    expect(answer.status).toBe(status);
    expect(answer.json).toEqual({ code, message: expect.any(String), details: [] });
  });

  it.each([
    ['Bob', BOB, `channel:${GENERAL}`, 200],
    ['Bob', BOB, `channel:${DIRECT}`, 200],
    ['Bob', BOB, `server_hint:${DEMO_SERVER_ID}`, 200],
    ['Carol', CAROL, `channel:${GENERAL}`, 403],
    ['Carol', CAROL, `channel:${DIRECT}`, 403],
    ['Carol', CAROL, `server_hint:${DEMO_SERVER_ID}`, 403],
    ['Carol', CAROL, `voice_presence:server:${DEMO_SERVER_ID}`, 403],
    ['Alice', ALICE, 'channel:3199999999999999999', 403],
    ['Alice', ALICE, 'server_hint:3099999999999999999', 403],
  ])('answers %s asking for a subscription token of %s with %i', async (_name, account, channel, status) => {
    const answer = await call('GET', api(`/api/v1/rtc/subscription-token?${new URLSearchParams({ channel })}`), { token: await as(account) });
    expect(answer.status).toBe(status);
    if (status === 403) expect(answer.json).toEqual({ code: 7, message: expect.any(String), details: [] });
  });
});
