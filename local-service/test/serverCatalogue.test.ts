import { describe, expect, it } from 'vitest';
import { DEMO_CLUB_SERVER_ID, DEMO_FORGE_SERVER_ID, DEMO_SERVER_ID } from '../src/api/demoCommunity';
import { solidPng } from '../src/attachments/solidPng';
import { ALICE, BOB, CAROL, call, useLocalService, type Json } from './harness';

const BOB_ID = '1000000000000000002';
const CAROL_ID = '1000000000000000003';
const VORN = `/api/v1/servers/${DEMO_SERVER_ID}`;
const PNG = `data:image/png;base64,${solidPng(8, 8, [200, 40, 40]).toString('base64')}`;

const accounts = { alice: ALICE, bob: BOB, carol: CAROL } as const;
type Who = keyof typeof accounts;
type Role = 'owner' | 'admin' | 'moderator' | 'user' | 'outsider';

describe('server records, the catalogue and join requests', () => {
  const { api, login } = useLocalService();
  const as = (who: Who) => login(accounts[who].email, accounts[who].password);
  const send = async (who: Who, method: string, path: string, body?: unknown) => call(method, api(path), { token: await as(who), body });

  /** Vorn made private with Carol's request pending; the actor of the role (Bob unless the owner). */
  async function privateVornWith(role: Role): Promise<{ actor: Who; requestId: string }> {
    await send('alice', 'PATCH', VORN, { visibility: 2 });
    const filed = await send('carol', 'POST', `${VORN}/join-requests`, { server_id: DEMO_SERVER_ID });
    expect(filed.status).toBe(200);
    const roleNumber = { admin: 2, moderator: 3, user: 4 } as Record<Role, number>;
    if (role === 'outsider') expect((await send('alice', 'DELETE', `${VORN}/members/${BOB_ID}`)).status).toBe(204);
    else if (role !== 'owner') expect((await send('alice', 'PATCH', `${VORN}/members/${BOB_ID}/role`, { role: roleNumber[role] })).status).toBe(200);
    return { actor: role === 'owner' ? 'alice' : 'bob', requestId: filed.json.id };
  }

  const actions: Record<string, (requestId: string) => [string, string, unknown?]> = {
    'change the server': () => ['PATCH', VORN, { description: 'Новое описание' }],
    'delete the server': () => ['DELETE', VORN],
    'list join requests': () => ['GET', `${VORN}/join-requests`],
    'approve a request': (id) => ['POST', `${VORN}/join-requests/${id}/approve`, {}],
    'reject a request': (id) => ['POST', `${VORN}/join-requests/${id}/reject`, {}],
    'approve every request': () => ['POST', `${VORN}/join-requests/batch-approve`, { all: true }],
    'reject chosen requests': (id) => ['POST', `${VORN}/join-requests/batch-reject`, { request_ids: [id] }],
  };
  // Which roles may do each action; everybody else is refused with PERMISSION_DENIED.
  const allowed: Record<string, readonly Role[]> = {
    'change the server': ['owner', 'admin'],
    'delete the server': ['owner'],
    'list join requests': ['owner', 'admin', 'moderator'],
    'approve a request': ['owner', 'admin', 'moderator'],
    'reject a request': ['owner', 'admin', 'moderator'],
    'approve every request': ['owner', 'admin', 'moderator'],
    'reject chosen requests': ['owner', 'admin', 'moderator'],
  };
  const table = Object.keys(actions).flatMap((action) =>
    (['owner', 'admin', 'moderator', 'user', 'outsider'] as const).map((role) => [action, role, allowed[action].includes(role)] as const),
  );

  it.each(table)('%s as %s: allowed %s', async (action, role, permitted) => {
    const { actor, requestId } = await privateVornWith(role);
    const [method, path, body] = actions[action](requestId);
    const answer = await send(actor, method, path, body);
    if (permitted) expect(answer.status).toBeLessThan(300);
    else expect([answer.status, answer.json]).toEqual([403, { code: 7, message: expect.any(String), details: [] }]);
  });

  it('creates a server with uploaded pictures, serves them, and lets a sprite and an icon replace each other', async () => {
    const created = await send('alice', 'POST', '/api/v1/servers', { name: '  Клуб  ', icon: PNG, cover: PNG, description: '  О клубе ', tags: ['cs'], visibility: 2 });
    expect(created.json).toMatchObject({ name: 'Клуб', description: 'О клубе', tags: ['cs'], visibility: 2, icon: expect.stringMatching(/^[0-9a-f]{16}$/), cover: expect.any(String) });
    expect(created.json.icon_sprite).toBeUndefined();
    const id = created.json.id;
    const icon = await call('GET', api(`/icons/${id}/${created.json.icon}.webp`));
    expect([icon.status, icon.headers.get('content-type')]).toEqual([200, 'image/png']);
    expect((await call('GET', api(`/covers/${id}/${created.json.cover}.webp`))).status).toBe(200);
    expect((await call('GET', api(`/covers/${id}/missing.webp`))).status).toBe(404);

    const path = `/api/v1/servers/${id}`;
    const sprite = await send('alice', 'PATCH', path, { icon_sprite: { icon_id: 'star', icon_color: '#589C3E' } });
    expect(sprite.json).toMatchObject({ icon: '', icon_sprite: { icon_id: 'star', icon_color: '#589C3E' } });
    const uploaded = await send('alice', 'PATCH', path, { icon: PNG });
    expect(uploaded.json.icon).not.toBe('');
    expect(uploaded.json.icon_sprite).toBeUndefined();
    expect((await send('alice', 'PATCH', path, { cover: '' })).json.cover).toBe('');
    expect((await send('alice', 'PATCH', path, { clear_tags: true })).json.tags).toEqual([]);
    expect((await send('alice', 'PATCH', path, { timezone: 'Asia/Tokyo' })).json.timezone).toBe('Asia/Tokyo');
  });

  it.each([
    ['a blank name', { name: '   ' }],
    ['a cover that is not a picture', { name: 'Клуб', cover: 'data:image/png;base64,AAAA' }],
    ['an icon that is an address', { name: 'Клуб', icon: 'https://example.com/a.png' }],
    ['an unknown time zone', { name: 'Клуб', timezone: 'Mars/Olympus' }],
  ])('refuses creating with %s as INVALID_ARGUMENT', async (_case, body) => {
    const answer = await send('alice', 'POST', '/api/v1/servers', body);
    expect([answer.status, answer.json.code, answer.json.message]).toEqual([400, 3, expect.any(String)]);
  });

  it('finds public and private servers by text and tag, and shows each user their request', async () => {
    const search = async (query: string) => (await send('bob', 'GET', `/api/v1/servers${query}`)).json;
    expect(await search('')).toMatchObject({ total_count: 3 });
    const CLUB = `/api/v1/servers/${DEMO_CLUB_SERVER_ID}`;
    const clubTag = (await send('bob', 'GET', CLUB)).json.tags[0];
    expect((await search(`?tags=${encodeURIComponent(clubTag)}`)).servers.map((server: Json) => server.id)).toContain(DEMO_CLUB_SERVER_ID);
    expect((await search('?page_size=2&offset=2')).servers.map((server: Json) => server.id)).toEqual([DEMO_CLUB_SERVER_ID]);

    expect((await send('bob', 'POST', `${CLUB}/join-requests`, { server_id: DEMO_CLUB_SERVER_ID })).status).toBe(200);
    expect((await send('bob', 'GET', CLUB)).json.viewer).toEqual({ is_member: false, is_banned: false, request_status: 1 });
    expect((await send('bob', 'DELETE', `${CLUB}/join-requests/me`)).status).toBe(204);
    expect((await send('bob', 'GET', CLUB)).json.viewer.request_status).toBe(4);
    expect((await send('bob', 'DELETE', `${CLUB}/join-requests/me`)).json.code).toBe(5);
    expect((await send('bob', 'POST', `/api/v1/servers/${DEMO_FORGE_SERVER_ID}/join-requests`, {})).json.code).toBe(9);
  });

  it('lists, sorts and decides requests; a handled one is ABORTED; going public approves the rest', async () => {
    await send('alice', 'PATCH', VORN, { visibility: 2 });
    await send('alice', 'DELETE', `${VORN}/members/${BOB_ID}`);
    const bobs = (await send('bob', 'POST', `${VORN}/join-requests`, {})).json.id;
    const carols = (await send('carol', 'POST', `${VORN}/join-requests`, {})).json.id;
    const list = async (query = '') => (await send('alice', 'GET', `${VORN}/join-requests${query}`)).json;
    expect(await list('?sort=JOIN_REQUEST_SORT_USERNAME_DESC&page_size=1')).toMatchObject({
      requests: [{ id: carols, server_id: DEMO_SERVER_ID, user: { id: CAROL_ID, username: 'carol' }, created_at: expect.any(String) }],
      total_count: 2,
      next_page_token: '1',
    });
    expect((await list('?sort=JOIN_REQUEST_SORT_USERNAME_DESC&page_size=1&page_token=1')).requests.map((r: Json) => r.id)).toEqual([bobs]);

    expect((await send('alice', 'POST', `${VORN}/join-requests/${bobs}/approve`, {})).status).toBe(200);
    expect((await send('bob', 'GET', VORN)).json.viewer).toMatchObject({ is_member: true, request_status: 2 });
    expect((await send('alice', 'POST', `${VORN}/join-requests/${bobs}/reject`, {})).json.code).toBe(10);
    expect((await send('alice', 'POST', `${VORN}/join-requests/batch-reject`, { request_ids: [carols, '42'] })).json).toEqual({ processed: 1, failed: 1 });

    const again = (await send('carol', 'POST', `${VORN}/join-requests`, {})).json.id;
    expect(again).not.toBe(carols);
    await send('alice', 'PATCH', VORN, { visibility: 1 });
    expect((await send('carol', 'GET', VORN)).json.viewer).toMatchObject({ is_member: true, request_status: 2 });
    expect((await list()).total_count).toBe(0);
  });
});
