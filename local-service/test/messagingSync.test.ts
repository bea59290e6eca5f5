import { describe, expect, it } from 'vitest';
import { DEMO_CHANNELS, DEMO_SERVER_ID } from '../src/api/demoCommunity';
import { ProjectionLog, type ProjectedEntity } from '../src/messaging/projectionLog';
import { ALICE, BOB, CAROL, call, useLocalService, type Json } from './harness';

const ALICE_ID = '1000000000000000001';
const BOB_ID = '1000000000000000002';
const { general: GENERAL, aliceAndBob: DIRECT } = DEMO_CHANNELS;
// The newest seeded messages: general's last one, and Alice's last one to Bob.
const NEWEST_IN_GENERAL = '1000000000000000029';
const ALICES_LAST_TO_BOB = '3400000000000000003';

const PERSONAL_PATH = '/api/v1/users/@me/messaging/sync';
const INBOX_PATH = `/api/v1/servers/${DEMO_SERVER_ID}/messaging/channel-inbox/sync`;
const FULL_SYNC = { deltas: [], next_page_token: '', requires_full_sync: true, snapshot_version: '0' };

describe('messaging: personal and channel-inbox sync, read markers', () => {
  const { api, login, auth } = useLocalService();
  const bobSession = () => login(BOB.email, BOB.password);

  const syncPage = (token: string, path: string, body: Json) => call('POST', api(path), { token, body });

  /** Every page from a version, as the client pulls them: the version stays, the token moves. */
  async function pull(token: string, path: string, since: string, pageSize = 200) {
    const pages: Json[] = [];
    let pageToken = '';
    do {
      const answer = await syncPage(token, path, { since_version: since, page_size: pageSize, page_token: pageToken });
      expect(answer.status).toBe(200);
      expect(answer.json.requires_full_sync).toBe(false);
      pages.push(answer.json);
      pageToken = answer.json.next_page_token;
    } while (pageToken !== '');
    return { pages, deltas: pages.flatMap((page) => page.deltas), version: pages[pages.length - 1].snapshot_version as string };
  }

  const send = async (channelId: string, body: Json) => {
    const answer = await call('POST', api(`/api/v1/channels/${channelId}/messages`), { token: await login(ALICE.email, ALICE.password), body });
    expect(answer.status).toBe(200);
    return answer.json.message_id as string;
  };
  const markRead = (token: string, channelId: string, messageId: string) =>
    call('POST', api(`/api/v1/channels/${channelId}/read`), { token, body: { last_read_message_id: messageId, idempotency_key: crypto.randomUUID() } });

  const directInbox = (fields: Json) => ({
    version: expect.stringMatching(/^\d+$/),
    entity_type: 'PERSONAL_STATE_ENTITY_TYPE_DM_INBOX',
    entity_id: DIRECT,
    operation: 'PROJECTION_OPERATION_UPSERT',
    dm_inbox: expect.objectContaining(fields),
  });
  const serverInbox = (hasUnreadMentions: boolean) => ({
    version: expect.stringMatching(/^\d+$/),
    entity_type: 'PERSONAL_STATE_ENTITY_TYPE_SERVER_INBOX',
    entity_id: DEMO_SERVER_ID,
    operation: 'PROJECTION_OPERATION_UPSERT',
    server_inbox: { server_id: DEMO_SERVER_ID, has_unread_mentions: hasUnreadMentions },
  });
  const generalInbox = (hasUnreadMentions: boolean, lastRead: string) => ({
    version: expect.stringMatching(/^\d+$/),
    channel_id: GENERAL,
    operation: 'PROJECTION_OPERATION_UPSERT',
    state: { has_unread_mentions: hasUnreadMentions, last_read_message_id: lastRead },
  });

  it('starts from the seeded state: every entity once, nothing read yet', async () => {
    const { pages, deltas } = await pull(await bobSession(), PERSONAL_PATH, '0');
    expect(pages).toHaveLength(1);
    expect(deltas).toEqual([
      directInbox({ unread_count: 2, unread_mention_count: 0, last_read_message_id: '0' }),
      // The seeded general channel mentions Bob and everyone.
      serverInbox(true),
    ]);
    expect(deltas[0].dm_inbox.channel).toMatchObject({ id: DIRECT, type: 'DM', recipients: [{ id: ALICE_ID, username: 'alice' }] });
  });

  it("brings Alice's new message into Bob's next personal pull: one more unread, one mention", async () => {
    const bob = await bobSession();
    const before = await pull(bob, PERSONAL_PATH, '0');
    const id = await send(DIRECT, { content: '<@1000000000000000002> ты тут?', allowed_mentions: { parse: ['ALLOWED_MENTION_TYPE_USERS'], users: [BOB_ID] } });

    const after = await pull(bob, PERSONAL_PATH, before.version);
    expect(after.deltas).toEqual([directInbox({ unread_count: 3, unread_mention_count: 1, last_read_message_id: '0' })]);
    expect(after.deltas[0].dm_inbox.channel).toMatchObject({ last_message_id: id, last_message_preview: { author_id: ALICE_ID } });
    expect(BigInt(after.version)).toBeGreaterThan(BigInt(before.version));
    expect((await pull(bob, PERSONAL_PATH, after.version)).deltas).toEqual([]);
  });

  it.each([
    ['a mention of Bob', { users: [BOB_ID], parse: ['ALLOWED_MENTION_TYPE_USERS'] }],
    ['a mention of everyone by the owner', { parse: ['ALLOWED_MENTION_TYPE_EVERYONE'] }],
  ])('raises the mention flags of the channel inbox and the server inbox for %s; the read marker lowers them', async (_case, allowedMentions) => {
    const bob = await bobSession();
    expect((await markRead(bob, GENERAL, NEWEST_IN_GENERAL)).status).toBe(204);
    const inbox = await pull(bob, INBOX_PATH, '0');
    const personal = await pull(bob, PERSONAL_PATH, '0');
    expect(inbox.pages[0].server_id).toBe(DEMO_SERVER_ID);
    expect(inbox.deltas).toContainEqual(generalInbox(false, NEWEST_IN_GENERAL));
    expect(personal.deltas).toContainEqual(serverInbox(false));

    const id = await send(GENERAL, { content: 'Внимание', allowed_mentions: allowedMentions });
    const mentioned = await pull(bob, INBOX_PATH, inbox.version);
    expect(mentioned.deltas).toEqual([generalInbox(true, NEWEST_IN_GENERAL)]);
    const flagged = await pull(bob, PERSONAL_PATH, personal.version);
    expect(flagged.deltas).toEqual([serverInbox(true)]);

    expect((await markRead(bob, GENERAL, id)).status).toBe(204);
    expect((await pull(bob, INBOX_PATH, mentioned.version)).deltas).toEqual([generalInbox(false, id)]);
    expect((await pull(bob, PERSONAL_PATH, flagged.version)).deltas).toEqual([serverInbox(false)]);
  });

  it('lowers the unread count of a direct conversation with the read marker, which never moves back', async () => {
    const bob = await bobSession();
    const before = await pull(bob, PERSONAL_PATH, '0');
    expect((await markRead(bob, DIRECT, ALICES_LAST_TO_BOB)).status).toBe(204);
    const read = await pull(bob, PERSONAL_PATH, before.version);
    expect(read.deltas).toEqual([directInbox({ unread_count: 0, unread_mention_count: 0, last_read_message_id: ALICES_LAST_TO_BOB })]);

    expect((await markRead(bob, DIRECT, '3400000000000000001')).status).toBe(204);
    expect((await pull(bob, PERSONAL_PATH, read.version)).deltas).toEqual([]);
  });

  it('moves the read marker no further than the newest message', async () => {
    const bob = await bobSession();
    expect((await markRead(bob, DIRECT, '3400000000000000999')).status).toBe(204);
    const { deltas } = await pull(bob, PERSONAL_PATH, '0');
    expect(deltas[0].dm_inbox.last_read_message_id).toBe(ALICES_LAST_TO_BOB);
  });

  it('pages with a small page size: the snapshot, then the changes after it', async () => {
    const bob = await bobSession();
    const snapshot = await pull(bob, PERSONAL_PATH, '0', 1);
    expect(snapshot.pages.map((page) => page.deltas.map((delta: Json) => delta.entity_id))).toEqual([[DIRECT], [DEMO_SERVER_ID]]);
    expect(snapshot.pages[0].next_page_token).not.toBe('');
    expect(new Set(snapshot.pages.map((page) => page.snapshot_version)).size).toBe(1);

    for (const content of ['Раз', 'Два', 'Три']) await send(DIRECT, { content });
    const changes = await pull(bob, PERSONAL_PATH, snapshot.version, 2);
    expect(changes.pages.map((page) => page.deltas.length)).toEqual([2, 1]);
    expect(changes.deltas.map((delta) => delta.dm_inbox.unread_count)).toEqual([3, 4, 5]);
    const versions = changes.deltas.map((delta) => BigInt(delta.version));
    expect(versions).toEqual([...versions].sort((a, b) => (a < b ? -1 : 1)));
    expect(changes.version).toBe(changes.deltas[2].version);
  });

  it.each([
    ['a version the service never reached', { since_version: '999999999', page_token: '' }],
    ['a version that is not a number', { since_version: 'abc', page_token: '' }],
    ['a page token it did not give', { since_version: '0', page_token: 'x.1' }],
  ])('asks for a full sync from %s', async (_case, body) => {
    const answer = await syncPage(await bobSession(), PERSONAL_PATH, { page_size: 200, ...body });
    expect(answer.status).toBe(200);
    expect(answer.json).toEqual(FULL_SYNC);
  });

  it('asks for a full sync from a cursor of before a reset, in both syncs', async () => {
    const personal = await pull(await bobSession(), PERSONAL_PATH, '0');
    const inbox = await pull(await bobSession(), INBOX_PATH, '0');
    await call('POST', auth('/__test/reset'));
    const bob = await bobSession();
    expect((await syncPage(bob, PERSONAL_PATH, { since_version: personal.version, page_size: 200, page_token: '' })).json).toEqual(FULL_SYNC);
    expect((await syncPage(bob, INBOX_PATH, { since_version: inbox.version, page_size: 200, page_token: '' })).json).toEqual({
      server_id: DEMO_SERVER_ID,
      ...FULL_SYNC,
    });
  });

  it.each([
    ["a non-member's channel inbox", CAROL, INBOX_PATH, { since_version: '0' }, 403, 7],
    ['an unknown server', BOB, '/api/v1/servers/3099999999999999999/messaging/channel-inbox/sync', { since_version: '0' }, 404, 5],
    ['a page size that is not a whole number', BOB, PERSONAL_PATH, { since_version: '0', page_size: 'many' }, 400, 3],
    ['a read marker that is not an id', BOB, `/api/v1/channels/${DIRECT}/read`, { last_read_message_id: 'latest' }, 400, 3],
    ['a read marker in a stranger’s conversation', CAROL, `/api/v1/channels/${DIRECT}/read`, { last_read_message_id: ALICES_LAST_TO_BOB }, 403, 7],
  ])('refuses %s', async (_case, account, path, body, status, code) => {
    const answer = await call('POST', api(path), { token: await login(account.email, account.password), body });
    expect(answer.status).toBe(status);
    expect(answer.json).toEqual({ code, message: expect.any(String), details: [] });
  });
});

describe('projection log', () => {
  const entity = (value: number): Map<string, ProjectedEntity> => new Map([['a', { identity: { channel_id: 'a' }, state: { value } }]]);

  it('asks a cursor behind the changes it still keeps for a full sync, and serves one within them', () => {
    let version = 0;
    const nextVersion = () => ++version;
    const log = new ProjectionLog(entity(0), nextVersion, 2);
    expect(log.version).toBe(2);
    for (const value of [1, 2, 3]) log.update(entity(value), nextVersion);
    expect(log.page('2', '', 50).requires_full_sync).toBe(true);
    expect(log.page('3', '', 50)).toMatchObject({ requires_full_sync: false, deltas: [{ version: '4' }, { version: '5' }], snapshot_version: '5' });
  });

  it('records a deletion for an entity that is gone', () => {
    let version = 0;
    const nextVersion = () => ++version;
    const log = new ProjectionLog(entity(0), nextVersion);
    log.update(new Map(), nextVersion);
    expect(log.page('2', '', 50).deltas).toEqual([{ version: '3', channel_id: 'a', operation: 'PROJECTION_OPERATION_DELETE' }]);
    expect(log.page('0', '', 50).deltas).toEqual([]);
  });
});
