import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { DEMO_CHANNELS } from '../local-service/src/api/demoCommunity';
import { DEFAULT_SEED_PASSWORD } from '../local-service/src/config';
import { startLocalService, type LocalService } from '../local-service/src/service';
import { invokeForValue } from './support/pageBridge';
import { launchApp, type RunningApp } from './support/launchApp';
import { json, seededSessionToken } from './support/serviceCalls';
import { loadProbe } from './support/pageProbe';
import { waitFor } from './support/waitFor';
import type * as RealtimeProbe from './realtimeProbe';

// Bob in the real app, Alice from here over HTTP. The front end's gateway address is built in,
// so the service's gateway takes that port.

const PROBE = 'vornRealtimeProbe';
const USERS = {
  alice: { id: '1000000000000000001', email: 'alice@vorn.example' },
  bob: { id: '1000000000000000002', email: 'bob@vorn.example' },
  carol: { id: '1000000000000000003', email: 'carol@vorn.example' },
};
type UserName = keyof typeof USERS;
const CONVERSATION = DEMO_CHANNELS.aliceAndBob;
const CONNECTION_TOKEN_PATH = '/api/v1/rtc/connection-token';
// The gateway's "state invalidated": the client drops its connection token and fetches a new one.
const STATE_INVALIDATED = 3014;

let service: LocalService;
let app: RunningApp;
let aliceToken = '';

type Probe = typeof RealtimeProbe;

function inPage<K extends keyof Probe>(name: K, ...args: Parameters<Probe[K]>): Promise<Awaited<ReturnType<Probe[K]>>> {
  return app.page.evaluate(
    ([probe, call, params]) => (window as any)[probe][call](...params),
    [PROBE, name, args] as const,
  );
}

const sessionTokenOf = (user: UserName): Promise<string> => seededSessionToken(service.authUrl, USERS[user].email);

/** Alice posts in a channel; answers the new message's id. */
async function aliceSends(channelId: string, content: string): Promise<string> {
  const sent = await json('POST', `${service.apiUrl}/api/v1/channels/${channelId}/messages`, { content }, aliceToken);
  return sent.message_id;
}

const testApi = (method: string, path: string, body?: unknown) => json(method, `${service.apiUrl}/__test/${path}`, body);

async function subscriptionsOf(user: UserName): Promise<string[][]> {
  const { connections } = await testApi('GET', `realtime/connections?user_id=${USERS[user].id}`);
  return connections.map((connection: { subscriptions: Array<{ channel: string }> }) => connection.subscriptions.map((sub) => sub.channel).sort());
}

/** Signs in through the app's own command, then brings up the user's realtime in the page. */
async function signInInApp(user: UserName): Promise<void> {
  expect(await invokeForValue(app.page, 'login', { email: USERS[user].email, password: DEFAULT_SEED_PASSWORD })).toBe(true);
  expect(await inPage('startRealtime')).toBe(USERS[user].id);
}

/** Bob signed in with his conversation with Alice open, its stream subscribed at the gateway. */
async function bobInConversation(): Promise<void> {
  await signInInApp('bob');
  await inPage('openChannel', CONVERSATION);
  const expected = [`channel:${CONVERSATION}`, `personal:${USERS.bob.id}`];
  await waitFor("Bob's conversation stream", async () => JSON.stringify(await subscriptionsOf('bob')) === JSON.stringify([expected]));
}

async function bobUnread(): Promise<number> {
  return (await inPage('dmUnreadCounts'))[CONVERSATION];
}

const waitForBobUnread = (count: number) => waitFor(`Bob's unread count ${count}`, async () => (await bobUnread()) === count);

describe('realtime in the app', () => {
  beforeAll(async () => {
    service = await startLocalService({ log: () => {} });
    app = await launchApp({ apiUrl: service.apiUrl, authUrl: service.authUrl, realtimeUrl: service.realtimeUrl });
    await loadProbe(app.page, 'realtimeProbe.ts', PROBE);
    // The keyring's one entry is shared with other runs of the app.
    await invokeForValue(app.page, 'logout').catch(() => undefined);
    aliceToken = await sessionTokenOf('alice');
  });

  afterAll(async () => {
    if (app) await invokeForValue(app.page, 'logout').catch(() => undefined);
    await app?.stop();
    await service?.close();
  });

  test("Alice's message reaches Bob's open conversation through its stream, and his unread count through the personal sync", async () => {
    await bobInConversation();
    const unread = await bobUnread();

    const id = await aliceSends(CONVERSATION, 'Привет, Боб');
    await waitFor("Alice's message in Bob's store", async () => (await inPage('heldMessages')).length > 0);
    expect(await inPage('heldMessages')).toEqual([{ id, author: 'alice', content: 'Привет, Боб' }]);
    await waitForBobUnread(unread + 1);

    await inPage('signOut');
  });

  test('after a forced disconnect, the reconnection syncs the message missed meanwhile, counted once', async () => {
    await bobInConversation();
    const unread = await bobUnread();

    // Bob's client comes back only through a new connection token, held back until the message is out.
    const hold = await testApi('POST', 'faults', { listener: 'api', method: 'GET', path: CONNECTION_TOKEN_PATH, status: 503, times: 'all' });
    expect(await testApi('POST', 'realtime/drop', { user_id: USERS.bob.id, code: STATE_INVALIDATED, reason: 'state invalidated' })).toEqual({ dropped: 1 });
    await waitFor("Bob's reconnection held", async () => {
      const { faults } = await testApi('GET', 'faults');
      return faults.find((fault: { id: string }) => fault.id === hold.id).hits > 0;
    });
    await aliceSends(CONVERSATION, 'Пока тебя не было');
    expect(await subscriptionsOf('bob')).toEqual([]);
    await testApi('DELETE', `faults?id=${hold.id}`);

    await waitForBobUnread(unread + 1);
    await waitFor("Bob's conversation stream again", async () => (await subscriptionsOf('bob'))[0]?.includes(`channel:${CONVERSATION}`));
    const live = await aliceSends(CONVERSATION, 'А теперь ты здесь');
    const liveHeld = async () => (await inPage('heldMessages')).filter((message) => message.id === live);
    await waitFor("the live message in Bob's store", async () => (await liveHeld()).length > 0);
    expect(await liveHeld()).toEqual([{ id: live, author: 'alice', content: 'А теперь ты здесь' }]);
    // The missed message counted once: one more for the live one, no more.
    await waitForBobUnread(unread + 2);

    await inPage('signOut');
  });

  // Ten times: messages while Bob is connected, then his connection dropped and kept away while
  // more are sent. A forced reconnect recovers the stream; a drop that invalidates the client's
  // state cannot, and the newest page is merged instead.
  test.each([
    ['the stream recovers what was missed', { code: 3011, reason: 'force reconnect' }],
    ['the newest page fills in what the stream could not recover', { code: STATE_INVALIDATED, reason: 'state invalidated' }],
  ])('500 messages across 10 dropped connections all reach the open conversation, once each: %s', async (_case, drop) => {
    await bobInConversation();
    const sent: string[] = [];
    const stream = `channel:${CONVERSATION}`;
    for (let round = 0; round < 10; round++) {
      for (let i = 0; i < 25; i++) sent.push(await aliceSends(CONVERSATION, `${round}.${i} live`));
      await testApi('POST', 'realtime/refuse', { user_id: USERS.bob.id, refuse: true });
      expect(await testApi('POST', 'realtime/drop', { user_id: USERS.bob.id, ...drop })).toEqual({ dropped: 1 });
      expect(await subscriptionsOf('bob')).toEqual([]);
      for (let i = 0; i < 25; i++) sent.push(await aliceSends(CONVERSATION, `${round}.${i} while away`));
      await testApi('POST', 'realtime/refuse', { user_id: USERS.bob.id, refuse: false });
      await waitFor("Bob's conversation stream again", async () => (await subscriptionsOf('bob'))[0]?.includes(stream));
    }

    // A merged page may also bring older messages of the conversation: only this run's are counted.
    const first = BigInt(sent[0]);
    const received = async () => (await inPage('heldMessages')).map((message) => message.id).filter((id) => BigInt(id) >= first);
    await waitFor('500 messages in the store', async () => (await received()).length >= 500);
    const held = (await inPage('heldMessages')).map((message) => message.id);
    expect(new Set(held).size).toBe(held.length);
    expect(await received()).toEqual(sent);

    await inPage('signOut');
  });

  test("after signing out and in as another user, none of the first user's events reach the page", async () => {
    await bobInConversation();
    await inPage('signOut');

    await signInInApp('carol');
    await inPage('hearDispatches');
    await aliceSends(CONVERSATION, 'Боб, ты тут?');
    // An event of Carol's own, published after Bob's: once it has arrived, any of his would have too.
    const sentinel = '4000000000000000001';
    await testApi('POST', 'realtime/dispatch', {
      stream_type: 'personal',
      stream_id: USERS.carol.id,
      channel: `personal:${USERS.carol.id}`,
      payload: { message_created: { message: { id: sentinel, channel_id: '4000000000000000002', content: 'for Carol' } } },
    });
    await waitFor("Carol's own event", async () => (await inPage('heardDispatches')).messages.length > 0);

    expect(await inPage('heardDispatches')).toEqual({ messages: [sentinel], publications: [`personal:${USERS.carol.id}`] });
    expect([await inPage('dmUnreadCounts'), await inPage('heldMessages')]).toEqual([{}, []]);
    expect([await subscriptionsOf('bob'), await subscriptionsOf('carol')]).toEqual([[], [[`personal:${USERS.carol.id}`]]]);

    await inPage('signOut');
  });
});
