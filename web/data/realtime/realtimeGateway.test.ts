import { fakeBridge } from '../../platform/testing/fakeBridge';
import { afterAll, afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { DEMO_CHANNELS } from '../../../local-service/src/api/demoCommunity';
import { DEFAULT_SEED_PASSWORD } from '../../../local-service/src/config';
import { startLocalService, type LocalService } from '../../../local-service/src/service';
import { FakeStoreFacility } from '../../platform/testing/fakeStoreFacility';

// The realtime layer with the real client against local-service's gateway. The bridge's
// commands are answered over real HTTP with the session of whoever signed in last.

const USERS = {
  alice: { id: '1000000000000000001', email: 'alice@vorn.example' },
  bob: { id: '1000000000000000002', email: 'bob@vorn.example' },
};
const GENERAL = DEMO_CHANNELS.general;
const PATIENTLY = { timeout: 10_000, interval: 50 };

let service: LocalService;
let sessionToken = '';
let m: Awaited<ReturnType<typeof load>>;

async function load() {
  const [session, setup, personal, channel, signOut, personalSync, cursors, dms, messages] = await Promise.all([
    import('../session/useSessionStore'),
    import('./setupRealtimeHandlers'),
    import('./personalDispatch'),
    import('./channelDispatch'),
    import('../session/signOut'),
    import('../sync/personalSync'),
    import('../sync/syncCursors'),
    import('../stores/useDmChannelsStore'),
    import('../messages/useMessagesStore'),
  ]);
  return {
    ...setup,
    ...personal,
    ...channel,
    ...signOut,
    ...personalSync,
    ...cursors,
    session: () => session.useSessionStore.getState(),
    dms: () => dms.useDmChannelsStore.getState(),
    messages: () => messages.useMessagesStore.getState(),
  };
}

async function json(method: string, url: string, body?: unknown) {
  const response = await fetch(url, {
    method,
    headers: { 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const text = await response.text();
  return text ? JSON.parse(text) : undefined;
}

const testCall = (path: string, body?: unknown) =>
  json(body === undefined ? 'GET' : 'POST', `${service.apiUrl}/__test/realtime/${path}`, body);

/** Signs in through the identity server and brings the user's realtime up as the root loader does. */
async function signIn(user: keyof typeof USERS) {
  const flow = await json('GET', `${service.authUrl}/self-service/login/api`);
  const login = await json('POST', flow.ui.action, { identifier: USERS[user].email, method: 'password', password: DEFAULT_SEED_PASSWORD });
  sessionToken = login.session_token;
  await m.session().fetchMe();
  await m.setupRealtimeHandlers();
  await m.syncPersonalDispatchSubscription(USERS[user].id);
}

const SYNC_PATH = '/api/v1/users/@me/messaging/sync';

/** The service's personal sync answers every request with this page. */
async function servePersonalSync(page: object) {
  await json('DELETE', `${service.apiUrl}/__test/faults`);
  await json('POST', `${service.apiUrl}/__test/faults`, {
    listener: 'api',
    method: 'POST',
    path: SYNC_PATH,
    status: 200,
    headers: [['Content-Type', 'application/json']],
    body: JSON.stringify(page),
    times: 'all',
  });
}

/** The `since_version` of every personal sync request the service received. */
const personalSyncsSince = async (): Promise<string[]> =>
  (await json('GET', `${service.apiUrl}/__test/requests?path=${SYNC_PATH}`)).requests.map(
    (request: { body_text: string }) => JSON.parse(request.body_text).since_version,
  );

const connectionsOf = async (user: keyof typeof USERS) =>
  (await testCall(`connections?user_id=${USERS[user].id}`)).connections as Array<{ subscriptions: Array<{ channel: string }> }>;

const message = (id: string, channelId = GENERAL) => ({ message_created: { message: { id, channel_id: channelId, content: `message ${id}` } } });
const dispatchTo = (user: keyof typeof USERS, payload: object) =>
  testCall('dispatch', { stream_type: 'personal', stream_id: USERS[user].id, channel: `personal:${USERS[user].id}`, payload });

beforeAll(async () => {
  service = await startLocalService({ log: () => {} });
  fakeBridge.bridge.services.realtime = service.realtimeUrl;
  new FakeStoreFacility().install();
  fakeBridge.handle('api_fetch', async ({ req }) => {
    const { method, path, body } = req as { method: string; path: string; body: string | null };
    const response = await fetch(`${service.apiUrl}${path}`, {
      method,
      headers: sessionToken ? { Authorization: `Bearer ${sessionToken}` } : {},
      body: body ?? undefined,
    });
    return { status: response.status, body: await response.text(), headers: [...response.headers] };
  });
  fakeBridge.handle('whoami', () => ({ identity_id: 'i', active: true, email_verified: true }));
  fakeBridge.handle('logout', async () => {
    await json('DELETE', `${service.authUrl}/self-service/logout/api`, { session_token: sessionToken });
    sessionToken = '';
    return true;
  });
  m = await load();
  await servePersonalSync({ deltas: [], next_page_token: '', snapshot_version: '1' });
});
afterAll(async () => {
  await m.signOut({ redirect: false });
  await service.close();
  vi.unstubAllEnvs();
});
afterEach(() => vi.restoreAllMocks());

describe('the realtime layer against the gateway', { timeout: 30_000 }, () => {
  it('brings the open channel and the personal stream into the message store, once per message', async () => {
    await signIn('alice');
    m.messages().setActiveChannelId(GENERAL);
    await m.syncChannelDispatchSubscription(GENERAL);
    await vi.waitFor(async () => {
      const [connection] = await connectionsOf('alice');
      expect(connection?.subscriptions.map((sub) => sub.channel)).toContain(`channel:${GENERAL}`);
    }, PATIENTLY);
    await testCall('dispatch', { stream_type: 'channel', stream_id: GENERAL, channel: `channel:${GENERAL}`, payload: message('500') });
    await dispatchTo('alice', message('500'));
    await dispatchTo('alice', message('501'));
    await vi.waitFor(() => expect([...m.messages().ids]).toEqual(['500', '501']), PATIENTLY);
    await m.signOut({ redirect: false });
  });

  it('reconnects after a dropped connection, reloads, and brings the event sent meanwhile exactly once', async () => {
    await signIn('alice');
    m.messages().setActiveChannelId(GENERAL);
    await m.pullPersonalState();
    const pullsBefore = (await personalSyncsSince()).length;
    expect(await testCall('drop', { user_id: USERS.alice.id, abort: true })).toEqual({ dropped: 1 });
    await dispatchTo('alice', message('600'));
    await vi.waitFor(() => expect([...m.messages().ids]).toEqual(['600']), PATIENTLY);
    await vi.waitFor(async () => expect((await personalSyncsSince()).length).toBe(pullsBefore + 1), PATIENTLY);
    await m.signOut({ redirect: false });
  });

  it('answers a skipped personal version with a pull from scratch, applying the missed state', async () => {
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    const conversation = (unread: number) => ({
      entity_type: 'PERSONAL_STATE_ENTITY_TYPE_DM_INBOX',
      entity_id: '90',
      operation: 'PROJECTION_OPERATION_UPSERT',
      dm_inbox: { channel: { id: '90', name: 'with bob', recipients: [{ id: USERS.bob.id, username: 'bob' }] }, unread_count: unread },
    });
    await servePersonalSync({ deltas: [conversation(1)], next_page_token: '', snapshot_version: '5' });
    await signIn('alice');
    await m.pullPersonalState();
    expect([m.dms().getById('90')?.unreadCount, m.personalCursor()]).toEqual([1, '5']);

    await servePersonalSync({ deltas: [conversation(3)], next_page_token: '', snapshot_version: '9' });
    await dispatchTo('alice', message('700'));
    await testCall('skip-version', { stream_type: 'personal', stream_id: USERS.alice.id });
    m.messages().setActiveChannelId(GENERAL);
    await dispatchTo('alice', message('701'));
    await vi.waitFor(() => expect([...m.messages().ids]).toEqual(['701']), PATIENTLY);
    await vi.waitFor(() => expect(m.dms().getById('90')?.unreadCount).toBe(3), PATIENTLY);
    expect([(await personalSyncsSince()).at(-1), m.personalCursor()]).toEqual(['0', '9']);
    await servePersonalSync({ deltas: [], next_page_token: '', snapshot_version: '1' });
    await m.signOut({ redirect: false });
  });

  it("closes the connection at sign-out, and the next user's connection carries none of the previous user's events", async () => {
    await signIn('alice');
    await m.signOut({ redirect: false });
    await vi.waitFor(async () => expect(await connectionsOf('alice')).toEqual([]), PATIENTLY);

    await signIn('bob');
    m.messages().setActiveChannelId(GENERAL);
    await dispatchTo('alice', message('800'));
    await dispatchTo('bob', message('801'));
    await vi.waitFor(() => expect([...m.messages().ids]).toEqual(['801']), PATIENTLY);
    expect(await connectionsOf('alice')).toEqual([]);
    await m.signOut({ redirect: false });
  });
});
