import { describe, expect, it } from 'vitest';
import { DEMO_CHANNELS } from '../src/api/demoCommunity';
import { ALICE, BOB, CAROL, call, useLocalService, type Json } from './harness';

const ALICE_ID = '1000000000000000001';
const BOB_ID = '1000000000000000002';
const CAROL_ID = '1000000000000000003';

describe('opening direct conversations', () => {
  const { api, login } = useLocalService();
  const open = (token: string, peer: unknown) => call('POST', api('/api/v1/users/@me/channels/dm'), { token, body: { peer_user_id: peer } });
  const listed = async (token: string) =>
    (await call('GET', api('/api/v1/users/@me/channels'), { token })).json.channels.map((channel: Json) => channel.id) as string[];

  it('creates a conversation once, then answers the same one from either side', async () => {
    const [alice, carol] = await Promise.all([login(ALICE.email, ALICE.password), login(CAROL.email, CAROL.password)]);
    const first = await open(alice, CAROL_ID);
    expect(first.status).toBe(200);
    expect(first.json).toMatchObject({ created: true, channel: { type: 'DM', server_id: '0', recipients: [{ id: CAROL_ID, username: 'carol' }], last_message_at: '0' } });
    const again = await open(carol, ALICE_ID);
    expect(again.json).toMatchObject({ created: false, channel: { id: first.json.channel.id, recipients: [{ id: ALICE_ID }] } });
    expect(await listed(carol)).toContain(first.json.channel.id);
    expect(await listed(alice)).toEqual(expect.arrayContaining([first.json.channel.id, DEMO_CHANNELS.aliceAndBob]));
  });

  it("puts a new conversation into the peer's next personal pull", async () => {
    const [alice, carol] = await Promise.all([login(ALICE.email, ALICE.password), login(CAROL.email, CAROL.password)]);
    const pullCarol = async () => {
      const answer = await call('POST', api('/api/v1/users/@me/messaging/sync'), { token: carol, body: { since_version: '0', page_size: 200, page_token: '' } });
      return answer.json.deltas.filter((delta: Json) => delta.entity_type === 'PERSONAL_STATE_ENTITY_TYPE_DM_INBOX').map((delta: Json) => delta.dm_inbox.channel.id);
    };
    expect(await pullCarol()).toEqual([]);
    const opened = await open(alice, CAROL_ID);
    expect(await pullCarol()).toEqual([opened.json.channel.id]);
  });

  it('answers the seeded conversation of Alice and Bob', async () => {
    const alice = await login(ALICE.email, ALICE.password);
    expect((await open(alice, BOB_ID)).json).toMatchObject({ created: false, channel: { id: DEMO_CHANNELS.aliceAndBob } });
  });

  it.each([
    ['oneself', ALICE_ID, 400, 3],
    ['an unknown user', '1999999999999999999', 404, 5],
    ['a non-id', '../1', 400, 3],
    ['nothing', undefined, 400, 3],
  ])('refuses a conversation with %s', async (_case, peer, status, code) => {
    const alice = await login(ALICE.email, ALICE.password);
    const answer = await open(alice, peer);
    expect([answer.status, answer.json.code]).toEqual([status, code]);
  });

  it('refuses with PERMISSION_DENIED while either side blocks the other (the seed has Bob blocking Carol)', async () => {
    const [alice, bob] = await Promise.all([login(ALICE.email, ALICE.password), login(BOB.email, BOB.password)]);
    await call('PUT', api(`/api/users/@me/blocks/${ALICE_ID}`), { token: bob });
    for (const [token, peer] of [[alice, BOB_ID], [bob, ALICE_ID]]) {
      const answer = await open(token, peer);
      expect([answer.status, answer.json.code]).toEqual([403, 7]);
    }
    await call('DELETE', api(`/api/users/@me/blocks/${ALICE_ID}`), { token: bob });
    expect((await open(alice, BOB_ID)).status).toBe(200);
    const carol = await login(CAROL.email, CAROL.password);
    expect((await open(carol, BOB_ID)).status).toBe(403);
  });
});
