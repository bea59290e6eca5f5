import { describe, expect, it } from 'vitest';
import { ALICE, BOB, CAROL, call, useLocalService, type Json } from './harness';

// Who may do what to whom on a server: every admin call is checked by the service itself.

const ALICE_ID = '1000000000000000001';
const BOB_ID = '1000000000000000002';
const CAROL_ID = '1000000000000000003';
const ROLE_NUMBERS = { owner: 1, admin: 2, moderator: 3, user: 4 } as const;
type Role = keyof typeof ROLE_NUMBERS;

describe('member administration rights', () => {
  const { api, login } = useLocalService();
  const tokens = () => Promise.all([ALICE, BOB, CAROL].map((account) => login(account.email, account.password)));

  /** A fresh public server of Alice's with Bob and Carol in it, each given a role by Alice. */
  async function server(roles: { bob?: Role; carol?: Role }) {
    const [alice, bob, carol] = await tokens();
    const created = await call('POST', api('/api/v1/servers'), { token: alice, body: { name: 'Проверка прав' } });
    const path = `/api/v1/servers/${created.json.id}`;
    for (const token of [bob, carol]) expect((await call('PUT', api(`/api/users/@me/servers/${created.json.id}`), { token })).status).toBe(200);
    for (const [id, role] of [[BOB_ID, roles.bob], [CAROL_ID, roles.carol]] as const) {
      if (role && role !== 'user') expect((await call('PATCH', api(`${path}/members/${id}/role`), { token: alice, body: { role: ROLE_NUMBERS[role] } })).status).toBe(200);
    }
    return { path, alice, bob, carol, serverId: created.json.id as string };
  }

  /** The actor and the target of a row: the owner is always Alice, else Bob acts on Carol. */
  async function scene(actor: Role, target: Role) {
    if (actor === 'owner') {
      const s = await server({ bob: target });
      return { ...s, token: s.alice, targetId: BOB_ID };
    }
    if (target === 'owner') {
      const s = await server({ bob: actor });
      return { ...s, token: s.bob, targetId: ALICE_ID };
    }
    const s = await server({ bob: actor, carol: target });
    return { ...s, token: s.bob, targetId: CAROL_ID };
  }

  const actions: Record<string, (path: string, id: string) => readonly [string, string, unknown]> = {
    'make user': (path: string, id: string) => ['PATCH', `${path}/members/${id}/role`, { role: 4 }],
    'make moderator': (path: string, id: string) => ['PATCH', `${path}/members/${id}/role`, { role: 3 }],
    'make admin': (path: string, id: string) => ['PATCH', `${path}/members/${id}/role`, { role: 2 }],
    'set scope': (path: string, id: string) => ['PATCH', `${path}/members/${id}/moderator-scope`, { all_channels: true, channel_ids: [] }],
    'grant global voice': (path: string, id: string) => ['PATCH', `${path}/members/${id}/voice-grants`, { can_use_global_voice: true }],
    'set tag': (path: string, id: string) => ['PATCH', `${path}/members/${id}/tag`, { tag: 'Капитан' }],
    kick: (path: string, id: string) => ['DELETE', `${path}/members/${id}`, undefined],
    ban: (path: string, id: string) => ['PUT', `${path}/bans/${id}`, {}],
  };

  it.each([
    ['owner', 'admin', 'make user', 200],
    ['owner', 'user', 'make admin', 200],
    ['admin', 'owner', 'make user', 403],
    ['admin', 'admin', 'make user', 403],
    ['admin', 'user', 'make admin', 403],
    ['admin', 'user', 'make moderator', 200],
    ['admin', 'moderator', 'set scope', 200],
    ['moderator', 'user', 'make moderator', 403],
    ['moderator', 'user', 'set scope', 403],
    ['user', 'user', 'make moderator', 403],
    ['admin', 'admin', 'grant global voice', 200],
    ['moderator', 'user', 'grant global voice', 403],
    ['moderator', 'user', 'set tag', 200],
    ['moderator', 'moderator', 'set tag', 403],
    ['user', 'user', 'set tag', 403],
    ['admin', 'user', 'kick', 204],
    ['moderator', 'user', 'kick', 403],
    ['admin', 'owner', 'kick', 403],
    ['moderator', 'user', 'ban', 204],
    ['moderator', 'moderator', 'ban', 403],
    ['moderator', 'admin', 'ban', 403],
    ['admin', 'moderator', 'ban', 204],
    ['admin', 'admin', 'ban', 403],
    ['admin', 'owner', 'ban', 403],
    ['user', 'user', 'ban', 403],
  ] as const)('%s → %s: %s answers %i', async (actor, target, action, status) => {
    const s = await scene(actor, target);
    const [method, path, body] = actions[action](s.path, s.targetId);
    const answer = await call(method, api(path), { token: s.token, body });
    expect(answer.status).toBe(status);
    if (status === 403) expect(answer.json).toMatchObject({ code: 7 });
  });

  it('lets everyone set their own tag, and takes a voice grant away only from a lower rank', async () => {
    const s = await server({ bob: 'admin', carol: 'admin' });
    expect((await call('PATCH', api(`${s.path}/members/${CAROL_ID}/tag`), { token: s.carol, body: { tag: ' Сама ' } })).json).toMatchObject({ tag: 'Сама' });
    const grants = (token: string, value: boolean) => call('PATCH', api(`${s.path}/members/${CAROL_ID}/voice-grants`), { token, body: { can_use_global_voice: value } });
    expect((await grants(s.bob, true)).status).toBe(200);
    expect((await grants(s.bob, false)).json).toMatchObject({ code: 7 });
    expect((await grants(s.alice, false)).json).toMatchObject({ can_use_global_voice: false });
  });

  it.each([
    ['user', 'POST', 'channels', { name: 'новый', type: 0 }, 403],
    ['moderator', 'POST', 'channels', { name: 'новый', type: 0 }, 403],
    ['admin', 'POST', 'channels', { name: 'новый', type: 0 }, 200],
    ['moderator', 'POST', 'events', { name: 'Турнир', description: '', starts_at: 10, ends_at: 20 }, 403],
    ['admin', 'POST', 'events', { name: 'Турнир', description: '', starts_at: 10, ends_at: 20 }, 200],
    ['moderator', 'GET', 'bans', undefined, 200],
    ['user', 'GET', 'bans', undefined, 403],
  ] as const)('a %s: %s %s answers %i', async (role, method, tail, body, status) => {
    const s = await server({ bob: role });
    expect((await call(method, api(`${s.path}/${tail}`), { token: s.bob, body })).status).toBe(status);
  });

  it('removes a banned member, keeps them out until unbanned, and lifts a ban only from a higher rank', async () => {
    const s = await server({ bob: 'moderator', carol: 'admin' });
    const serverOf = (token: string) => call('GET', api(s.path), { token });
    const join = (token: string) => call('PUT', api(`/api/users/@me/servers/${s.serverId}`), { token });
    expect((await call('PUT', api(`${s.path}/bans/${BOB_ID}`), { token: s.carol, body: {} })).status).toBe(204);
    expect((await serverOf(s.bob)).json.viewer).toMatchObject({ is_member: false, is_banned: true });
    expect((await join(s.bob)).json).toMatchObject({ code: 7 });
    const members = (await call('GET', api(`${s.path}/members`), { token: s.alice })).json.members as Json[];
    expect(members.map((member) => member.user.id)).not.toContain(BOB_ID);
    const bans = (await call('GET', api(`${s.path}/bans`), { token: s.carol })).json.bans;
    expect(bans).toEqual([
      { user: expect.objectContaining({ id: BOB_ID }), role_at_ban: 'SERVER_ROLE_MODERATOR', banned_by: CAROL_ID, banned_at: expect.any(String), reason: '' },
    ]);
    // Carol, now a moderator herself, may not lift the ban of a former moderator; the owner may.
    await call('PATCH', api(`${s.path}/members/${CAROL_ID}/role`), { token: s.alice, body: { role: 3 } });
    expect((await call('DELETE', api(`${s.path}/bans/${BOB_ID}`), { token: s.carol })).json).toMatchObject({ code: 7 });
    expect((await call('DELETE', api(`${s.path}/bans/${BOB_ID}`), { token: s.alice })).status).toBe(204);
    expect((await join(s.bob)).status).toBe(200);
  });

  it('creates channels and rooms, never answering with a channel password', async () => {
    const s = await server({});
    const create = (body: unknown) => call('POST', api(`${s.path}/channels`), { token: s.alice, body });
    const locked = await create({ name: 'штаб', icon_sprite: { icon_id: 'bookmark' }, description: '', type: 0, private: true, password: 'секрет-42', adult_only: false });
    expect(locked.json).toMatchObject({ name: 'штаб', type: 0, is_private: true, icon_sprite: { icon_id: 'bookmark' }, children: [] });
    expect(locked.text).not.toContain('секрет-42');
    // The one who set the password reads the channel at once; everyone else is asked for it.
    const read = (token: string) => call('GET', api(`/api/v1/channels/${locked.json.id}/messages`), { token });
    expect((await read(s.alice)).status).toBe(200);
    expect((await read(s.bob)).json).toMatchObject({ code: 9 });
    expect((await create({ name: 'x', type: 0, private: true })).json).toMatchObject({ code: 3 });
    expect((await create({ name: '   ', type: 4 })).json).toMatchObject({ code: 3 });
    const room = await create({ name: ' комната ', parent_id: locked.json.id, type: 1 });
    expect(room.json).toMatchObject({ name: ' комната ', type: 1, parent_id: locked.json.id });
    expect((await create({ name: 'room', parent_id: room.json.id, type: 1 })).json).toMatchObject({ code: 3 });
    const list = (await call('GET', api(`${s.path}/channels`), { token: s.bob })).text;
    expect(list).toContain(room.json.id);
    expect(list).not.toContain('секрет-42');
    expect(list).not.toMatch(/scrypt|password_hash/);
  });
});
