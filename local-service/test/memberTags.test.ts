import { describe, expect, it } from 'vitest';
import { DEMO_SERVER_ID } from '../src/api/demoCommunity';
import { ALICE, BOB, call, useLocalService, type Json } from './harness';

const VORN = `/api/v1/servers/${DEMO_SERVER_ID}`;
const IDS = { alice: '1000000000000000001', bob: '1000000000000000002', dmitry: '1000000000000000011', igor: '1000000000000000013', pavel: '1000000000000000015' };
type Role = 'admin' | 'moderator' | 'user';
const ROLE_NUMBERS: Record<Role, number> = { admin: 2, moderator: 3, user: 4 };

describe('member tags', () => {
  const { api, login } = useLocalService();

  /** Bob's session with the role the owner gave him. */
  async function bobAs(role: Role): Promise<string> {
    const alice = await login(ALICE.email, ALICE.password);
    if (role !== 'user') expect((await call('PATCH', api(`${VORN}/members/${IDS.bob}/role`), { token: alice, body: { role: ROLE_NUMBERS[role] } })).status).toBe(200);
    return login(BOB.email, BOB.password);
  }
  const setTag = (session: string, userId: string, tag: unknown) => call('PATCH', api(`${VORN}/members/${userId}/tag`), { token: session, body: { tag } });
  const tagOf = async (session: string, userId: string) =>
    (await call('GET', api(`${VORN}/members`), { token: session })).json.members.find((member: Json) => member.user.id === userId).tag;

  // Bob's role × whose tag (owner alice, admin dmitry, moderator igor, user pavel, himself) → allowed.
  it.each([
    ['user', 'bob', true],
    ['user', 'pavel', false],
    ['moderator', 'bob', true],
    ['moderator', 'pavel', true],
    ['moderator', 'igor', false],
    ['moderator', 'dmitry', false],
    ['admin', 'igor', true],
    ['admin', 'pavel', true],
    ['admin', 'dmitry', false],
    ['admin', 'alice', false],
  ] as const)('a %s setting the tag of %s: allowed %s', async (role, whose, allowed) => {
    const bob = await bobAs(role);
    const answer = await setTag(bob, IDS[whose], '  капитан  ');
    expect(answer.status).toBe(allowed ? 200 : 403);
    if (allowed) expect(answer.json.tag).toBe('капитан');
    else expect(answer.json.code).toBe(7);
    expect(await tagOf(bob, IDS[whose])).toBe(allowed ? 'капитан' : '');
  });

  it('lets the owner tag anyone below; refuses an overlong or non-text tag and an unknown member', async () => {
    const alice = await login(ALICE.email, ALICE.password);
    expect((await setTag(alice, IDS.dmitry, 'зам')).status).toBe(200);
    expect((await setTag(alice, IDS.dmitry, 'x'.repeat(33))).json.code).toBe(3);
    expect((await setTag(alice, IDS.dmitry, 5)).json.code).toBe(3);
    expect((await setTag(alice, '1000000000000009999', 'x')).json.code).toBe(5);
    expect(await tagOf(alice, IDS.dmitry)).toBe('зам');
    expect((await setTag(alice, IDS.dmitry, '')).status).toBe(200);
    expect(await tagOf(alice, IDS.dmitry)).toBe('');
  });
});
