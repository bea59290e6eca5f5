import { once } from 'node:events';
import { Centrifuge, type Options, type PublicationContext } from 'centrifuge';
import { afterEach, describe, expect, it, vi } from 'vitest';
import WebSocket from 'ws';
import { DEMO_CHANNELS } from '../src/api/demoCommunity';
import { ALICE, call, useLocalService, type Json } from './harness';

const ALICE_ID = '1000000000000000001';
const ALICE_PERSONAL = `personal:${ALICE_ID}`;
// Channels of the seeded server, which Alice may read.
const GENERAL = `channel:${DEMO_CHANNELS.general}`;
const ANNOUNCEMENTS = `channel:${DEMO_CHANNELS.announcements}`;
const PATIENTLY = { timeout: 10_000, interval: 50 };

interface Emitter {
  once(event: string, listener: (ctx: Json) => void): unknown;
}
const next = (emitter: Emitter, event: string): Promise<Json> => new Promise((resolve) => emitter.once(event, resolve));

/** Real clients against the file's service; each test's clients are disconnected after it. */
function realtimeClients(service: ReturnType<typeof useLocalService>) {
  const { env, api, login } = service;
  const clients: Centrifuge[] = [];
  afterEach(() => {
    for (const client of clients.splice(0)) client.disconnect();
  });

  const fetchToken = async (session: string, path: string) => (await call('GET', api(path), { token: session })).json.token as string;
  const subscriptionToken = (session: string, channel: string) => () =>
    fetchToken(session, `/api/v1/rtc/subscription-token?${new URLSearchParams({ channel })}`);

  /** A client of Alice's with the connection token getter; not connected yet. */
  async function aliceClient(options: Partial<Options> = {}) {
    const session = await login(ALICE.email, ALICE.password);
    const tokenCalls = { count: 0 };
    const client = new Centrifuge(env.service.realtimeUrl, {
      websocket: WebSocket,
      getToken: () => {
        tokenCalls.count += 1;
        return fetchToken(session, '/api/v1/rtc/connection-token');
      },
      ...options,
    });
    clients.push(client);
    const received: PublicationContext[] = [];
    client.on('publication', (ctx) => received.push(ctx));
    return { client, session, received, tokenCalls };
  }

  /** Alice's client, connected and subscribed to her personal channel. */
  async function connectedAlice() {
    const alice = await aliceClient();
    const subscribed = next(alice.client, 'subscribed');
    alice.client.connect();
    expect(await subscribed).toMatchObject({ channel: ALICE_PERSONAL, recoverable: true });
    return alice;
  }

  /** A subscription of the client to the general channel whose token getter asks for `tokenChannel`. */
  const generalChannel = ({ client, session }: { client: Centrifuge; session: string }, tokenChannel = GENERAL) =>
    client.newSubscription(GENERAL, { getToken: subscriptionToken(session, tokenChannel) });

  const testCall = (path: string, body?: unknown) => call(body === undefined ? 'GET' : 'POST', api(`/__test/realtime/${path}`), { body });
  const publish = (channel: string, data: unknown) => testCall('publish', { channel, data });

  return { aliceClient, connectedAlice, subscriptionToken, generalChannel, testCall, publish };
}

describe('realtime gateway, with the real client', () => {
  const service = useLocalService();
  const { env, advanceClock } = service;
  const { aliceClient, connectedAlice, subscriptionToken, generalChannel, testCall, publish } = realtimeClients(service);

  it('delivers the personal channel, subscribed by the gateway, through the client publication event', async () => {
    const { received } = await connectedAlice();
    await publish('personal:1000000000000000002', { for: 'bob' });
    await publish(ALICE_PERSONAL, { for: 'alice' });
    await vi.waitFor(() => expect(received).toHaveLength(1), PATIENTLY);
    expect(received[0]).toEqual({ channel: ALICE_PERSONAL, data: { for: 'alice' }, offset: 1 });
  });

  it('subscribes a channel with the subscription token getter and delivers its publications', async () => {
    const alice = await aliceClient();
    const { client } = alice;
    // Made before connecting: the client sends connect and subscribe in one frame.
    const sub = generalChannel(alice);
    const subscribed = next(sub, 'subscribed');
    sub.subscribe();
    client.connect();
    await subscribed;
    const publication = next(sub, 'publication');
    await publish(GENERAL, { text: 'hello' });
    expect(await publication).toMatchObject({ channel: GENERAL, data: { text: 'hello' }, offset: 1 });

    const [connection] = (await testCall(`connections?user_id=${ALICE_ID}`)).json.connections;
    expect(connection.subscriptions).toEqual([
      { channel: ALICE_PERSONAL, server_side: true, expires_at: null },
      { channel: GENERAL, server_side: false, expires_at: expect.any(String) },
    ]);
  });

  it('ends the connection for a subscription token of another channel', async () => {
    const alice = await aliceClient();
    const { client } = alice;
    const sub = generalChannel(alice, ANNOUNCEMENTS);
    const disconnected = next(client, 'disconnected');
    sub.subscribe();
    client.connect();
    expect(await disconnected).toEqual({ code: 3500, reason: 'invalid token' });
    expect(sub.state).not.toBe('subscribed');
  });

  it('refuses a subscription token whose claims were altered, keeping the connection', async () => {
    const { client, session } = await connectedAlice();
    const [header, , signature] = (await subscriptionToken(session, ANNOUNCEMENTS)()).split('.');
    const altered = Buffer.from(JSON.stringify({ sub: ALICE_ID, channel: GENERAL, exp: 4102444800 })).toString('base64url');
    const sub = client.newSubscription(GENERAL, { getToken: async () => `${header}.${altered}.${signature}` });
    const unsubscribed = next(sub, 'unsubscribed');
    sub.subscribe();
    expect(await unsubscribed).toEqual({ channel: GENERAL, code: 103, reason: 'permission denied' });
    expect(client.state).toBe('connected');
  });

  it('renews an expired connection token through the token getter', async () => {
    const { session } = await aliceClient();
    const stale = (await call('GET', service.api('/api/v1/rtc/connection-token'), { token: session })).json.token;
    await advanceClock(15 * 60_000 + 1000);
    const { client, tokenCalls } = await aliceClient({ token: stale });
    const error = next(client, 'error');
    const connected = next(client, 'connected');
    client.connect();
    expect(await error).toMatchObject({ type: 'connect', error: { code: 109, message: 'token expired' } });
    await connected;
    expect(tokenCalls.count).toBe(1);
  });

  it.each([
    ['a reconnect close code', {}, 3011],
    ['a cut connection', { abort: true }, 1],
  ])('comes back by itself after %s and recovers what it missed', async (_case, how, connectingCode) => {
    const { client, received } = await connectedAlice();
    await publish(ALICE_PERSONAL, { n: 1 });
    await vi.waitFor(() => expect(received).toHaveLength(1), PATIENTLY);
    const connecting = next(client, 'connecting');
    const connected = next(client, 'connected');
    expect((await testCall('drop', { user_id: ALICE_ID, ...how })).json).toEqual({ dropped: 1 });
    await publish(ALICE_PERSONAL, { n: 2 });
    expect(await connecting).toMatchObject({ code: connectingCode });
    await connected;
    await publish(ALICE_PERSONAL, { n: 3 });
    await vi.waitFor(() => expect(received.map((publication) => publication.data)).toEqual([{ n: 1 }, { n: 2 }, { n: 3 }]), PATIENTLY);
  });

  it('numbers the events of each dispatch stream one by one; a skipped version leaves a gap', async () => {
    const { received } = await connectedAlice();
    const dispatch = (streamType: string, streamId: string, channel: string) =>
      testCall('dispatch', { stream_type: streamType, stream_id: streamId, channel, payload: { personal_state_sync_required: {} } });
    await dispatch('personal', ALICE_ID, ALICE_PERSONAL);
    expect((await dispatch('channel', '1', GENERAL)).json.stream_version).toBe('1');
    await dispatch('personal', ALICE_ID, ALICE_PERSONAL);
    await testCall('skip-version', { stream_type: 'personal', stream_id: ALICE_ID });
    await dispatch('personal', ALICE_ID, ALICE_PERSONAL);

    await vi.waitFor(() => expect(received).toHaveLength(3), PATIENTLY);
    expect(received.map((publication) => publication.data.stream_version)).toEqual(['1', '2', '4']);
    expect(received[0].data).toEqual({
      event_id: expect.any(String),
      occurred_at: expect.stringMatching(/^\d+$/),
      stream_type: 'DISPATCH_STREAM_TYPE_PERSONAL',
      stream_id: ALICE_ID,
      stream_version: '1',
      personal_state_sync_required: {},
    });
  });

  it('holds a delayed channel back while other channels go on', async () => {
    const alice = await connectedAlice();
    const { client, received } = alice;
    const sub = generalChannel(alice);
    const arrivals: Json[] = [];
    sub.on('publication', (ctx) => arrivals.push(ctx.data));
    client.on('publication', (ctx) => arrivals.push(ctx.data));
    const subscribed = next(sub, 'subscribed');
    sub.subscribe();
    await subscribed;

    await testCall('delay', { channel: GENERAL, delay_ms: 500 });
    await publish(GENERAL, 'held');
    await publish(ALICE_PERSONAL, 'direct');
    await vi.waitFor(() => expect(arrivals).toEqual(['direct', 'held']), PATIENTLY);
    expect(received).toHaveLength(1);
  });

  describe('on a bare WebSocket', () => {
    const open = async () => {
      const socket = new WebSocket(env.service.realtimeUrl);
      await once(socket, 'open');
      return socket;
    };

    it('answers commands that share a message in one message, in order', async () => {
      const { session } = await aliceClient();
      const connectionToken = (await call('GET', service.api('/api/v1/rtc/connection-token'), { token: session })).json.token;
      const channelToken = await subscriptionToken(session, GENERAL)();
      const socket = await open();
      socket.send(
        `${JSON.stringify({ id: 1, connect: { token: connectionToken } })}\n${JSON.stringify({ id: 2, subscribe: { channel: GENERAL, token: channelToken } })}`,
      );
      const [message] = await once(socket, 'message');
      socket.close();
      const replies = String(message).split('\n').map((line) => JSON.parse(line));
      expect(replies).toEqual([
        {
          id: 1,
          connect: {
            client: expect.any(String),
            version: expect.any(String),
            subs: { [ALICE_PERSONAL]: { recoverable: true, epoch: expect.any(String), offset: 0 } },
            ping: 25,
            pong: true,
            expires: true,
            ttl: expect.any(Number),
          },
        },
        { id: 2, subscribe: { expires: true, ttl: expect.any(Number) } },
      ]);
      // Whole seconds left of the 15-minute tokens, at least 899 of which remain.
      for (const ttl of [replies[0].connect.ttl, replies[1].subscribe.ttl]) expect([899, 900]).toContain(ttl);
    });

    it.each([
      ['a message that is not JSON', 'hello', 3501],
      ['a command before connect', '{"id":1,"subscribe":{"channel":"channel:1"}}', 3501],
      ['a connect without a token', '{"id":1,"connect":{}}', 3501],
      ['a connect with a token the service did not sign', '{"id":1,"connect":{"token":"eyJhbGciOiJIUzI1NiJ9.e30.c2ln"}}', 3500],
    ])('closes the connection on %s', async (_case, frame, code) => {
      const socket = await open();
      socket.send(frame);
      const [closeCode] = await once(socket, 'close');
      expect(closeCode).toBe(code);
    });
  });
});

describe('realtime gateway: pings and token refresh', () => {
  const service = useLocalService({ realtime: { pingIntervalSeconds: 1 }, lifespans: { realtimeTokenMs: 2000 } });
  const { connectedAlice, testCall } = realtimeClients(service);

  it('the client answers pings and refreshes its token before it expires, staying connected', async () => {
    const { client, tokenCalls } = await connectedAlice();
    const interruptions: Json[] = [];
    client.on('connecting', (ctx) => interruptions.push(ctx));
    client.on('disconnected', (ctx) => interruptions.push(ctx));
    const connectionOf = async () => (await testCall(`connections?user_id=${ALICE_ID}`)).json.connections[0];
    const first = await connectionOf();

    await vi.waitFor(async () => {
      const now = await connectionOf();
      expect(now.pongs).toBeGreaterThanOrEqual(2);
      expect(Date.parse(now.expires_at)).toBeGreaterThan(Date.parse(first.expires_at));
    }, PATIENTLY);
    expect(tokenCalls.count).toBeGreaterThanOrEqual(2);
    expect(interruptions).toEqual([]);
    expect(client.state).toBe('connected');
  });
});

describe('realtime gateway: tokens that last longer than a timer can wait', () => {
  const service = useLocalService({ lifespans: { realtimeTokenMs: 60 * 24 * 3600_000 } });
  const { connectedAlice } = realtimeClients(service);

  it('a connection with a 60-day token waits quietly instead of checking its expiry over and over', async () => {
    const warnings: string[] = [];
    const onWarning = (warning: Error) => warnings.push(warning.name);
    process.on('warning', onWarning);
    try {
      const { client } = await connectedAlice();
      // Node warns of a timeout beyond 2^31-1 ms when it is set, which the connect has done.
      await new Promise((resolve) => setImmediate(resolve));
      expect(client.state).toBe('connected');
      expect(warnings).not.toContain('TimeoutOverflowWarning');
    } finally {
      process.off('warning', onWarning);
    }
  });
});

describe('realtime gateway: recovery of a channel subscription, with a history of 3 publications kept 60 s', () => {
  const service = useLocalService({ realtime: { historySize: 3, historyTtlSeconds: 60 } });
  const { aliceClient, subscriptionToken, testCall, publish } = realtimeClients(service);
  const STATE_INVALIDATED = 3014;

  /** Alice connected with a recoverable subscription to the general channel; every subscribe and publication recorded. */
  async function aliceInGeneral() {
    const alice = await aliceClient();
    const sub = alice.client.newSubscription(GENERAL, { getToken: subscriptionToken(alice.session, GENERAL), recoverable: true });
    const subscribes: Json[] = [];
    const data: unknown[] = [];
    sub.on('subscribed', (ctx) => subscribes.push(ctx));
    sub.on('publication', (ctx) => data.push(ctx.data));
    sub.subscribe();
    alice.client.connect();
    await vi.waitFor(() => expect(subscribes).toHaveLength(1), PATIENTLY);
    return { ...alice, sub, subscribes, data };
  }

  /** Drops Alice's connection, keeps her away while the given data is published, and waits until she is back. */
  async function awayWhile(alice: Awaited<ReturnType<typeof aliceInGeneral>>, missed: unknown[], drop: Json = {}, beforeReturn = async () => {}) {
    const refusedConnects: Json[] = [];
    alice.client.on('error', (ctx) => refusedConnects.push(ctx));
    await testCall('refuse', { user_id: ALICE_ID, refuse: true });
    expect((await testCall('drop', { user_id: ALICE_ID, ...drop })).json).toEqual({ dropped: 1 });
    await vi.waitFor(() => expect(refusedConnects[0]).toMatchObject({ type: 'connect', error: { code: 100, temporary: true } }), PATIENTLY);
    for (const item of missed) await publish(GENERAL, item);
    await beforeReturn();
    await testCall('refuse', { user_id: ALICE_ID, refuse: false });
    await vi.waitFor(() => expect(alice.subscribes).toHaveLength(2), PATIENTLY);
    return alice.subscribes[1];
  }

  it('answers a first subscribe with the stream position, and a return with what was missed, each once and in order', async () => {
    const alice = await aliceInGeneral();
    expect(alice.subscribes[0]).toMatchObject({ recoverable: true, wasRecovering: false, streamPosition: { offset: 0, epoch: expect.any(String) } });
    await publish(GENERAL, 1);
    await vi.waitFor(() => expect(alice.data).toEqual([1]), PATIENTLY);

    const back = await awayWhile(alice, [2, 3]);
    expect(back).toMatchObject({ wasRecovering: true, recovered: true, hasRecoveredPublications: true });
    await publish(GENERAL, 4);
    await vi.waitFor(() => expect(alice.data).toEqual([1, 2, 3, 4]), PATIENTLY);
  });

  it.each([
    ['more was missed than the history keeps', [2, 3, 4, 5], {}, async () => {}],
    ['the missed publications have expired', [2], {}, () => service.advanceClock(61_000).then(() => undefined)],
    ["the client's state was invalidated", [2], { code: STATE_INVALIDATED, reason: 'state invalidated' }, async () => {}],
  ])('tells the client it could not recover when %s, and replays nothing', async (_case, missed, drop, beforeReturn) => {
    const alice = await aliceInGeneral();
    await publish(GENERAL, 1);
    await vi.waitFor(() => expect(alice.data).toEqual([1]), PATIENTLY);

    const back = await awayWhile(alice, missed, drop, beforeReturn);
    expect(back).toMatchObject({ wasRecovering: true, recovered: false });
    await publish(GENERAL, 'live');
    await vi.waitFor(() => expect(alice.data).toEqual([1, 'live']), PATIENTLY);
  });

  it('recovers from a position given by the application, and refuses one of another epoch', async () => {
    const first = await aliceInGeneral();
    const { epoch } = first.subscribes[0].streamPosition;
    for (const item of [1, 2, 3]) await publish(GENERAL, item);
    await vi.waitFor(() => expect(first.data).toEqual([1, 2, 3]), PATIENTLY);
    first.client.disconnect();

    const resumed: Json[] = [];
    for (const since of [{ offset: 1, epoch }, { offset: 1, epoch: 'another' }]) {
      const { client, session } = await aliceClient();
      const sub = client.newSubscription(GENERAL, { getToken: subscriptionToken(session, GENERAL), since });
      const data: unknown[] = [];
      sub.on('publication', (ctx) => data.push(ctx.data));
      const subscribed = next(sub, 'subscribed');
      sub.subscribe();
      client.connect();
      resumed.push({ ...(await subscribed), data });
      client.disconnect();
    }
    expect(resumed).toMatchObject([
      { wasRecovering: true, recovered: true, data: [2, 3] },
      { wasRecovering: true, recovered: false, data: [] },
    ]);
  });
});
