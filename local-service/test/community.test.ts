import { describe, expect, it } from 'vitest';
import { Centrifuge } from 'centrifuge';
import WebSocket from 'ws';
import { DEMO_CHANNEL_PASSWORD, DEMO_CHANNELS, DEMO_CLUB_SERVER_ID, DEMO_FORGE_SERVER_ID, DEMO_SERVER_ID } from '../src/api/demoCommunity';
import { ALICE, BOB, CAROL, call, useLocalService, type Json } from './harness';

const BOB_ID = '1000000000000000002';
const DMITRY_ID = '1000000000000000011';
const IGOR_ID = '1000000000000000013';
const PAVEL_ID = '1000000000000000015';
const VORN = `/api/v1/servers/${DEMO_SERVER_ID}`;
const DAY = 86_400_000;

const accounts = { alice: ALICE, bob: BOB, carol: CAROL } as const;
type Who = keyof typeof accounts;

describe('servers, channels and members', () => {
  const { api, login, env, advanceClock } = useLocalService();
  const as = (who: Who) => login(accounts[who].email, accounts[who].password);
  const send = async (who: Who, method: string, path: string, body?: unknown) => call(method, api(path), { token: await as(who), body });

  it('lists the user\'s servers with their permissions and membership', async () => {
    const mine = await send('bob', 'GET', '/api/users/@me/servers');
    expect(mine.json.servers).toHaveLength(1);
    expect(mine.json.servers[0]).toMatchObject({ id: DEMO_SERVER_ID, name: 'Vorn', visibility: 1, permissions: '0', member_count: 8, viewer: { is_member: true, is_banned: false } });
    const alices = await send('alice', 'GET', '/api/users/@me/servers');
    expect(alices.json.servers.map((server: Json) => server.id)).toEqual([DEMO_SERVER_ID, DEMO_FORGE_SERVER_ID, DEMO_CLUB_SERVER_ID]);
    expect(alices.json.servers[0].permissions).toBe('17103');
  });

  it('lists the channels with their rooms, locks and age limits, types as numbers', async () => {
    const { json } = await send('bob', 'GET', `${VORN}/channels`);
    const byId = new Map(json.channels.map((channel: Json) => [channel.id, channel]));
    expect(byId.get(DEMO_CHANNELS.general)).toMatchObject({ type: 0, is_private: false, children: [{ id: DEMO_CHANNELS.lounge, type: 1, parent_id: DEMO_CHANNELS.general }] });
    expect(byId.get(DEMO_CHANNELS.staff)).toMatchObject({ is_private: true, children: [{ id: DEMO_CHANNELS.staffRoom }] });
    expect(byId.get(DEMO_CHANNELS.adults)).toMatchObject({ adult_only: true });
    expect(byId.get(DEMO_CHANNELS.groupVoice)).toMatchObject({ type: 5 });
    expect(byId.has(DEMO_CHANNELS.lounge)).toBe(false);
    expect(JSON.stringify(json)).not.toContain(DEMO_CHANNEL_PASSWORD);
  });

  it('keeps a locked channel and its rooms closed until the password is given, per user', async () => {
    const bob = await as('bob');
    const read = (channelId: string, token = bob) => call('GET', api(`/api/v1/channels/${channelId}/messages`), { token });
    const unlock = (password: string, channelId: string = DEMO_CHANNELS.staffRoom) =>
      call('POST', api(`${VORN}/channels/${channelId}/unlock`), { token: bob, body: { password } });
    expect((await read(DEMO_CHANNELS.staff)).json).toMatchObject({ code: 9 });
    expect((await read(DEMO_CHANNELS.staffRoom)).status).toBe(400);
    expect((await unlock('wrong-password')).json).toMatchObject({ code: 7 });
    expect((await call('POST', api(`${VORN}/channels/9/unlock`), { token: bob, body: { password: 'x' } })).json).toMatchObject({ code: 5 });
    // A room unlocks its parent.
    expect((await unlock(DEMO_CHANNEL_PASSWORD)).status).toBe(204);
    expect((await read(DEMO_CHANNELS.staff)).status).toBe(200);
    expect((await read(DEMO_CHANNELS.staffRoom)).status).toBe(200);
    expect((await read(DEMO_CHANNELS.staff, await as('alice'))).status).toBe(400);
  });

  it('answers an adult-only channel with PERMISSION_DENIED and refuses its stream', async () => {
    expect((await send('bob', 'GET', `/api/v1/channels/${DEMO_CHANNELS.adults}/messages`)).json).toMatchObject({ code: 7 });
    const token = await send('bob', 'GET', `/api/v1/rtc/subscription-token?channel=channel:${DEMO_CHANNELS.staff}`);
    expect(token.json).toMatchObject({ code: 9 });
  });

  it.each([
    ['the owner cannot leave', 'alice', 'DELETE', `/api/users/@me/servers/${DEMO_SERVER_ID}`, undefined, 400, 9],
    ['a private server is not joined directly', 'bob', 'PUT', `/api/users/@me/servers/${DEMO_CLUB_SERVER_ID}`, undefined, 403, 7],
    ['leaving a server one is not in', 'bob', 'DELETE', `/api/users/@me/servers/${DEMO_FORGE_SERVER_ID}`, undefined, 404, 5],
    ['a plain user may not change roles', 'bob', 'PATCH', `${VORN}/members/${PAVEL_ID}/role`, { role: 3 }, 403, 7],
    ['an admin may not change a fellow admin', 'alice', 'PATCH', `/api/v1/servers/${DEMO_FORGE_SERVER_ID}/members/${DMITRY_ID}/role`, { role: 4 }, 403, 7],
    ['nobody makes an owner', 'alice', 'PATCH', `${VORN}/members/${BOB_ID}/role`, { role: 1 }, 403, 7],
    ['a role that is not one', 'alice', 'PATCH', `${VORN}/members/${BOB_ID}/role`, { role: 9 }, 400, 3],
    ['a plain user may not make events', 'bob', 'POST', `${VORN}/events`, { name: 'x', description: '', starts_at: 1, ends_at: 2 }, 403, 7],
    ['an event ending before it starts', 'alice', 'POST', `${VORN}/events`, { name: 'x', description: '', starts_at: 5, ends_at: 2 }, 400, 3],
    ['a plain user may not rename the server', 'bob', 'PATCH', VORN, { name: 'Mine' }, 403, 7],
    ['a non-member reads no channels', 'carol', 'GET', `${VORN}/channels`, undefined, 403, 7],
  ] as const)('%s', async (_case, who, method, path, body, status, code) => {
    const answer = await send(who, method, path, body);
    expect(answer.status).toBe(status);
    expect(answer.json).toEqual({ code, message: expect.any(String), details: [] });
  });

  it.each([
    ['refuses a new event while 100 have not ended', 0, 9],
    ['counts no event that has ended', 60 * DAY, undefined],
  ])('caps a server at 100 events: %s', async (_case, advance, code) => {
    const token = await as('alice');
    const soon = Date.now() + 30 * DAY;
    const event = (at: number) => ({ name: `Event ${at}`, description: '', starts_at: String(at), ends_at: at + 3_600_000 });
    // The seeded event is the hundredth.
    for (let i = 1; i < 100; i++) expect((await call('POST', api(`${VORN}/events`), { token, body: event(soon + i) })).status).toBe(200);
    await advanceClock(advance);
    const next = await call('POST', api(`${VORN}/events`), { token: await as('alice'), body: event(soon + 90 * DAY) });
    expect(next.json.code).toBe(code);
  });

  it('searches public and private servers by text and tags, with paging', async () => {
    const search = async (query: string) => (await send('bob', 'GET', `/api/v1/servers${query}`)).json;
    expect((await search('')).servers.map((server: Json) => server.id)).toEqual([DEMO_SERVER_ID, DEMO_FORGE_SERVER_ID, DEMO_CLUB_SERVER_ID]);
    expect(await search('?query=%D0%BA%D1%83%D0%B7%D0%BD')).toMatchObject({ total_count: 1, servers: [{ id: DEMO_FORGE_SERVER_ID, viewer: { is_member: false } }] });
    expect((await search('?tags=minecraft&tags=roblox')).total_count).toBe(1);
    expect((await search('?tags=minecraft&tags=cs')).total_count).toBe(0);
    expect(await search('?page_size=1&offset=1')).toMatchObject({ total_count: 3, servers: [{ id: DEMO_FORGE_SERVER_ID }] });
  });

  it('tells the members of role changes, removals, events and channel changes on the server hint and personal channels', async () => {
    const bob = await as('bob');
    const alice = await as('alice');
    const token = async (path: string) => (await call('GET', api(path), { token: bob })).json.token;
    const client = new Centrifuge(env.service.realtimeUrl, { websocket: WebSocket, getToken: () => token('/api/v1/rtc/connection-token') });
    const received: Json[] = [];
    client.on('publication', (ctx) => received.push(ctx.data));
    const hint = client.newSubscription(`server_hint:${DEMO_SERVER_ID}`, { getToken: () => token(`/api/v1/rtc/subscription-token?channel=server_hint:${DEMO_SERVER_ID}`) });
    hint.on('publication', (ctx) => received.push(ctx.data));
    const subscribed = new Promise((resolve) => hint.once('subscribed', resolve));
    const connected = new Promise((resolve) => client.once('connected', resolve));
    hint.subscribe();
    client.connect();
    await Promise.all([connected, subscribed]);
    try {
      await call('PATCH', api(`${VORN}/members/${BOB_ID}/role`), { token: alice, body: { role: 3 } });
      await call('POST', api(`${VORN}/events`), { token: alice, body: { name: 'Турнир', description: '', starts_at: 10, ends_at: 20 } });
      await call('DELETE', api(`${VORN}/members/${IGOR_ID}`), { token: alice });
      const created = await call('POST', api(`${VORN}/channels`), { token: alice, body: { name: 'новости' } });
      await call('PATCH', api(`${VORN}/channels/${created.json.id}`), { token: alice, body: { name: 'новости-2' } });
      await call('DELETE', api(`${VORN}/channels/${created.json.id}`), { token: alice });
      await expect.poll(() => received.length).toBe(7);
      expect(received.map((data) => [data.stream_type, Object.keys(data).find((key) => key.startsWith('server_'))])).toEqual([
        ['DISPATCH_STREAM_TYPE_SERVER', 'server_member_updated'],
        ['DISPATCH_STREAM_TYPE_PERSONAL', 'server_member_updated'],
        ['DISPATCH_STREAM_TYPE_SERVER', 'server_event_created'],
        ['DISPATCH_STREAM_TYPE_SERVER', 'server_member_removed'],
        ...Array(3).fill(['DISPATCH_STREAM_TYPE_SERVER', 'server_state_sync_required']),
      ]);
      expect(received[4].server_state_sync_required).toEqual({ server_id: DEMO_SERVER_ID });
      expect(received[0].server_member_updated).toMatchObject({ server_id: DEMO_SERVER_ID, user_id: BOB_ID, role: 'SERVER_ROLE_MODERATOR' });
      const members = (await call('GET', api(`${VORN}/members`), { token: bob })).json.members;
      expect(members.find((member: Json) => member.user.id === BOB_ID)).toMatchObject({ role: 'SERVER_ROLE_MODERATOR', joined_at: expect.any(String) });
      expect(members.some((member: Json) => member.user.id === IGOR_ID)).toBe(false);
    } finally {
      client.disconnect();
    }
  });
});
