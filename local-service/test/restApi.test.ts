import { describe, expect, it } from 'vitest';
import { solidPng } from '../src/attachments/solidPng';
import { DEMO_CHANNELS, DEMO_SERVER_ID } from '../src/api/demoCommunity';
import { ALICE, BOB, CAROL, call, useLocalService } from './harness';

const ALICE_ID = '1000000000000000001';
const BOB_ID = '1000000000000000002';
const CAROL_ID = '1000000000000000003';

const invalidArgument = { code: 3, message: expect.any(String), details: [] };

interface Account {
  email: string;
  password: string;
}

describe('REST API: records', () => {
  const { api, login } = useLocalService();
  const as = async (account: Account) => login(account.email, account.password);
  const get = async (path: string, account: Account = ALICE) => call('GET', api(path), { token: await as(account) });

  describe('the profile', () => {
    it('changes the display name and keeps it', async () => {
      const token = await as(ALICE);
      const patched = await call('PATCH', api('/api/users/@me'), { token, body: { display_name: 'Alice Liddell' } });
      expect(patched.status).toBe(200);
      expect(patched.json).toEqual({ id: ALICE_ID, username: 'alice', display_name: 'Alice Liddell', email: ALICE.email });
      expect((await call('GET', api('/api/users/@me'), { token })).json.display_name).toBe('Alice Liddell');
    });

    it('stores an avatar picture under a file name', async () => {
      const token = await as(ALICE);
      const picture = `data:image/png;base64,${solidPng(4, 4, [1, 2, 3]).toString('base64')}`;
      const patched = await call('PATCH', api('/api/users/@me'), { token, body: { avatar: picture } });
      expect(patched.status).toBe(200);
      expect(patched.json.avatar).toMatch(/^[0-9a-f]{16}$/);
      const served = await call('GET', api(`/avatars/${patched.json.id}/${patched.json.avatar}.webp`));
      expect([served.status, served.headers.get('content-type')]).toEqual([200, 'image/png']);
      const fake = `data:image/jpeg;base64,${Buffer.from('not really a jpeg').toString('base64')}`;
      expect((await call('PATCH', api('/api/users/@me'), { token, body: { avatar: fake } })).json.code).toBe(3);
    });

    it.each([
      ['a name of three letters', { display_name: 'Ali' }],
      ['a name of 33 letters', { display_name: 'a'.repeat(33) }],
      ['a name with "!"', { display_name: 'Alice!' }],
      ['a name that is no text', { display_name: 1234 }],
      ['a valid name with a bad avatar', { display_name: 'Alice B', avatar: 'https://elsewhere.example/a.png' }],
      ['an avatar that is no picture', { avatar: 'data:text/html;base64,PGI+' }],
      ['an avatar above 2 MiB', { avatar: `data:image/png;base64,${Buffer.alloc(2 * 1024 * 1024 + 1).toString('base64')}` }],
      ['nothing to change', { username: 'mallory' }],
      ['a body that is no object', [1, 2]],
    ])('refuses %s with INVALID_ARGUMENT and changes nothing', async (_case, body) => {
      const token = await as(ALICE);
      const answer = await call('PATCH', api('/api/users/@me'), { token, body });
      expect(answer.status).toBe(400);
      expect(answer.json).toEqual(invalidArgument);
      expect((await call('GET', api('/api/users/@me'), { token })).json).toEqual({
        id: ALICE_ID,
        username: 'alice',
        display_name: 'Alice',
        email: ALICE.email,
      });
    });

    it('answers 401 without a session', async () => {
      expect((await call('PATCH', api('/api/users/@me'), { body: { display_name: 'Nobody here' } })).status).toBe(401);
    });
  });

  it('finds users by username or display name, without their addresses', async () => {
    const answer = await get('/api/users/search?query=BO&limit=5');
    expect(answer.json).toEqual({ users: [{ id: BOB_ID, username: 'bob', display_name: 'Bob' }] });
    expect((await get('/api/users/search?query=')).json).toEqual({ users: [] });
    expect((await get('/api/users/search?query=o&limit=0')).status).toBe(400);
  });

  it("lists the signed-in user's blocks", async () => {
    expect((await get('/api/users/@me/blocks', BOB)).json).toEqual({
      blocks: [{ user: { id: CAROL_ID, username: 'carol', display_name: 'Carol' }, created_at: expect.stringMatching(/^\d+$/) }],
    });
    expect((await get('/api/users/@me/blocks')).json).toEqual({ blocks: [] });
  });

  it('lists direct conversations with the other side and the last message', async () => {
    const { channels } = (await get('/api/v1/users/@me/channels')).json;
    expect(channels).toEqual([
      expect.objectContaining({
        id: DEMO_CHANNELS.aliceAndBob,
        type: 'DM',
        recipients: [{ id: BOB_ID, username: 'bob', display_name: 'Bob' }],
        last_message_id: '3400000000000000003',
        last_message_preview: { author_id: ALICE_ID, snippet: 'Да, в восемь', has_attachment: false, type: 'MESSAGE_TYPE_DEFAULT' },
      }),
    ]);
    expect((await get('/api/v1/users/@me/channels', CAROL)).json).toEqual({ channels: [] });
  });

  describe('channel messages', () => {
    const messages = (query: string, account: Account = ALICE) => get(`/api/v1/channels/${DEMO_CHANNELS.general}/messages${query}`, account);
    const ids = (answer: { json: { messages: { id: string }[] } }) => answer.json.messages.map((message) => message.id);

    it('pages newest first, ordering ids as numbers across a change of digit count', async () => {
      const newest = await messages('?limit=3');
      expect(ids(newest)).toEqual(['1000000000000000029', '1000000000000000028', '1000000000000000027']);
      expect(newest.json).toMatchObject({ has_more_before: true, has_more_after: false });

      const older = await messages('?limit=3&before_message_id=1000000000000000001');
      expect(ids(older)).toEqual(['1000000000000000000', '999999999999999999', '999999999999999998']);
      expect(older.json).toMatchObject({ has_more_before: true, has_more_after: true });

      const oldest = await messages('?limit=50&before_message_id=999999999999999992');
      expect(ids(oldest)).toEqual(['999999999999999991', '999999999999999990']);
      expect(oldest.json).toMatchObject({ has_more_before: false, has_more_after: true });
    });

    it('pages oldest first after an id', async () => {
      const newer = await messages('?limit=3&after_message_id=999999999999999998');
      expect(ids(newer)).toEqual(['999999999999999999', '1000000000000000000', '1000000000000000001']);
      expect(newer.json).toMatchObject({ has_more_before: true, has_more_after: true });
      const last = await messages('?after_message_id=1000000000000000027');
      expect(ids(last)).toEqual(['1000000000000000028', '1000000000000000029']);
      expect(last.json).toMatchObject({ has_more_after: false });
    });

    it('writes messages with string ids and times, their author and mentions', async () => {
      const page = (await messages('?limit=40')).json.messages;
      const mention = page.find((message: { mentions: unknown[] }) => message.mentions.length > 0);
      expect(mention).toMatchObject({
        channel_id: DEMO_CHANNELS.general,
        server_id: DEMO_SERVER_ID,
        author: { id: ALICE_ID, username: 'alice', display_name: 'Alice' },
        created_at: expect.stringMatching(/^\d+$/),
        mentions: [{ id: BOB_ID, username: 'bob', display_name: 'Bob' }],
      });
      expect(mention.author).not.toHaveProperty('email');
    });

    it.each([
      ['a member of another server', `/api/v1/channels/${DEMO_CHANNELS.general}/messages`, CAROL, 403, 7],
      ['someone outside the conversation', `/api/v1/channels/${DEMO_CHANNELS.aliceAndBob}/messages`, CAROL, 403, 7],
      ['an unknown channel', '/api/v1/channels/42/messages', ALICE, 404, 5],
      ['an id that is no number', '/api/v1/channels/general/messages', ALICE, 400, 3],
      ['both page directions', `/api/v1/channels/${DEMO_CHANNELS.general}/messages?before_message_id=5&after_message_id=3`, ALICE, 400, 3],
      ['a limit that is no number', `/api/v1/channels/${DEMO_CHANNELS.general}/messages?limit=many`, ALICE, 400, 3],
    ])('refuses %s', async (_case, path, account, status, code) => {
      const answer = await get(path, account);
      expect(answer.status).toBe(status);
      expect(answer.json).toEqual({ code, message: expect.any(String), details: [] });
    });
  });

  it("lists a channel's pictures newest first", async () => {
    const answer = await get(`/api/v1/channels/${DEMO_CHANNELS.general}/attachments?limit=10`);
    expect(answer.json).toEqual({
      items: [
        {
          attachment: { id: '3300000000000000001', content_type: 'image/png', size_bytes: '48213', width: 640, height: 360, animated: false },
          message_id: '1000000000000000015',
          author: { id: BOB_ID, username: 'bob', display_name: 'Bob' },
          created_at: expect.stringMatching(/^\d+$/),
          expires_at: '0',
        },
      ],
      has_more: false,
    });
  });

  it("serves a server's events and voice state to its members only", async () => {
    const events = await get(`/api/v1/servers/${DEMO_SERVER_ID}/events`);
    expect(events.json.events).toEqual([
      expect.objectContaining({ server_id: DEMO_SERVER_ID, name: 'Вечер игр', starts_at: expect.stringMatching(/^\d+$/), created_by: ALICE_ID }),
    ]);
    expect((await get(`/api/v1/servers/${DEMO_SERVER_ID}/voice-presence`)).json).toEqual({ channels: [] });
    expect((await get(`/api/v1/servers/${DEMO_SERVER_ID}/global-voice/sessions/active`)).json).toEqual({ sessions: [] });
    expect((await get(`/api/v1/servers/${DEMO_SERVER_ID}/events`, CAROL)).status).toBe(403);
    expect((await get('/api/v1/servers/9/voice-presence')).status).toBe(404);
  });
});

describe('REST API: notification settings', () => {
  const { api, login } = useLocalService();
  const PATH = '/api/v1/notifications/settings';

  it('stores a setting per scope, given by number or by name, and lists it back', async () => {
    const token = await login(ALICE.email, ALICE.password);
    expect((await call('GET', api(PATH), { token })).json).toEqual({ settings: [] });

    const dm = { scope_type: 3, scope_id: DEMO_CHANNELS.aliceAndBob, muted: true, desktop: true, sound: false };
    const saved = await call('PUT', api(PATH), { token, body: dm });
    expect(saved.status).toBe(200);
    expect(saved.json).toEqual({ setting: { ...dm, scope_type: 'NOTIFICATION_SCOPE_TYPE_DM' } });

    const server = { scope_type: 'NOTIFICATION_SCOPE_TYPE_SERVER', scope_id: DEMO_SERVER_ID, muted: false, desktop: false, sound: true };
    await call('PUT', api(PATH), { token, body: server });
    await call('PUT', api(PATH), { token, body: { ...dm, muted: false } });
    expect((await call('GET', api(PATH), { token })).json).toEqual({
      settings: [{ ...dm, scope_type: 'NOTIFICATION_SCOPE_TYPE_DM', muted: false }, server],
    });
    const bobToken = await login(BOB.email, BOB.password);
    expect((await call('GET', api(PATH), { token: bobToken })).json).toEqual({ settings: [] });
  });

  it.each([
    ['an unknown scope type', { scope_type: 9, scope_id: DEMO_SERVER_ID }, 400, 3],
    ['the unspecified scope type', { scope_type: 0, scope_id: DEMO_SERVER_ID }, 400, 3],
    ['a scope type name without its prefix', { scope_type: 'DM', scope_id: DEMO_CHANNELS.aliceAndBob }, 400, 3],
    ['a flag that is no boolean', { scope_type: 2, scope_id: DEMO_SERVER_ID, muted: 'yes' }, 400, 3],
    ['a scope id that is no number', { scope_type: 2, scope_id: 'vorn' }, 400, 3],
    ["someone else's conversation", { scope_type: 3, scope_id: DEMO_CHANNELS.aliceAndBob }, 403, 7],
    ['a server the user is not in', { scope_type: 2, scope_id: DEMO_SERVER_ID }, 403, 7],
    ['an unknown server', { scope_type: 2, scope_id: '42' }, 404, 5],
    ['a server channel as a conversation', { scope_type: 3, scope_id: DEMO_CHANNELS.general }, 404, 5],
  ])('refuses %s', async (_case, body, status, code) => {
    const token = await login(CAROL.email, CAROL.password);
    const answer = await call('PUT', api(PATH), { token, body });
    expect([answer.status, answer.json]).toEqual([status, { code, message: expect.any(String), details: [] }]);
    expect((await call('GET', api(PATH), { token })).json).toEqual({ settings: [] });
  });
});
