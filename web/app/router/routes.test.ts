import { fakeBridge } from '../../platform/testing/fakeBridge';
import { createMemoryRouter } from 'react-router';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { provideRealtimeNeighbours } from '../../data/realtime/realtimeNeighbours';
import { forgetSignedInRealtime } from '../../data/realtime/signedInRealtime';
import { forgetSessionAnswers, useSessionStore } from '../../data/session/useSessionStore';
import { useMembershipsStore } from '../../data/stores/useMembershipsStore';
import { useServersStore, type Server } from '../../data/stores/useServersStore';
import { pullAllServerChannelInboxes } from '../../data/sync/channelInboxSync';
import { pullPersonalState } from '../../data/sync/personalSync';
import { loadNotificationSettings } from '../../data/notifications/notificationSettings';
import { syncServerHintSubscriptions } from '../../data/realtime/serverHintSubscriptions';
import { FakeStoreFacility } from '../../platform/testing/fakeStoreFacility';
import { answersAcrossRedirects } from './answersAcrossRedirects';
import { routes } from './routes';

// The loaders run for real through the route tree; the background work they start is
// replaced by spies, and the back end by the fake bridge.
const { withSpy } = vi.hoisted(() => ({
  withSpy:
    (name: string) =>
    async (original: () => Promise<object>) => ({ ...(await original()), [name]: vi.fn(async () => undefined) }),
}));
vi.mock('../../data/realtime/setupRealtimeHandlers', withSpy('setupRealtimeHandlers'));
vi.mock('../../data/realtime/personalDispatch', withSpy('syncPersonalDispatchSubscription'));
vi.mock('../../data/realtime/serverHintSubscriptions', withSpy('syncServerHintSubscriptions'));
vi.mock('../../data/notifications/notificationSettings', withSpy('loadNotificationSettings'));
vi.mock('../../data/sync/personalSync', withSpy('pullPersonalState'));
vi.mock('../../data/sync/channelInboxSync', withSpy('pullAllServerChannelInboxes'));
// The signed-in area's frame is not rendered here; only the loaders run.
vi.mock('./lazySignedInLayout', () => ({
  LazySignedInLayout: () => null,
  preloadSignedInLayout: async () => undefined,
}));

const ME = { id: '7', username: 'alice', email: 'alice@vorn.example' };
const server = (id: string): Server => ({ id, name: `server ${id}` });

const store = new FakeStoreFacility();
const neighbours = {
  loadMyServers: vi.fn<() => Promise<Server[]>>(),
  loadBlocks: vi.fn(async () => undefined),
  enableDmNotifier: vi.fn(),
  setEventsSeenUser: vi.fn(),
  ensureServerEventsSeenMark: vi.fn(),
};
let session: 'active' | 'inactive' | 'none';
/** The channel lists the service holds, by server; any other server's list is not found. */
let channelsByServer: Record<string, { id: string; server_id: string }[]> = {};

// The server routes load the servers feature (and voice with it) on first use: compile it once
// here, so that no test's own wait pays for the first import.
beforeAll(() => import('../serverPage'), 120_000);

beforeEach(() => {
  store.install();
  session = 'active';
  fakeBridge.handle('whoami', () => {
    if (session === 'none') throw 'not_authenticated';
    return { identity_id: 'i-7', active: session === 'active', email_verified: true };
  });
  fakeBridge.handle('api_fetch', ({ req }) => {
    const { path } = req as { path: string };
    const channels = /^\/api\/v1\/servers\/(\d+)\/channels$/.exec(path)?.[1];
    if (channels && channelsByServer[channels]) return { status: 200, body: JSON.stringify({ channels: channelsByServer[channels] }), headers: [] };
    if (path !== '/api/users/@me') return { status: 404, body: '', headers: [] };
    if (session === 'none') throw 'not_authenticated';
    return { status: 200, body: JSON.stringify(ME), headers: [] };
  });
  neighbours.loadMyServers.mockResolvedValue([server('11'), server('12')]);
  vi.mocked(pullPersonalState).mockResolvedValue(undefined);
  vi.mocked(pullAllServerChannelInboxes).mockResolvedValue(undefined);
  provideRealtimeNeighbours(neighbours);
});

afterEach(() => {
  channelsByServer = {};
  useSessionStore.getState().setMe(null);
  forgetSessionAnswers();
  useMembershipsStore.getState().clear();
  useServersStore.getState().clear();
  forgetSignedInRealtime();
  store.clear();
  fakeBridge.reset();
  vi.clearAllMocks();
});

function storeLastServer(lastServerId: string | null) {
  store.seed('user-settings.json', { [`user_settings_${ME.id}`]: { ui: { lastServerId } } });
}

/** A router over the real route tree, once its first navigation (with every redirect) has settled. */
async function startAt(path: string) {
  const router = createMemoryRouter(routes, { initialEntries: [path], dataStrategy: answersAcrossRedirects() });
  // The first signed-in start also loads the signed-in area's own modules.
  await vi.waitFor(
    () => {
      if (!router.state.initialized || router.state.navigation.state !== 'idle') throw new Error('still loading');
    },
    { timeout: 10_000 },
  );
  return router;
}

const requestsTo = (path: string) => fakeBridge.callsOf('api_fetch').filter(({ req }) => (req as { path: string }).path === path).length;
const meRequests = () => requestsTo('/api/users/@me');

/** What the sign-in form does once the back end has the new session. */
async function signInOnThisPage() {
  session = 'active';
  await useSessionStore.getState().fetchMe();
}

describe('one question per answer', () => {
  it.each<[string, typeof session, string, string]>([
    ['signed out, the start lands on sign-in', 'none', '/', '/login'],
    ['signed in, the start lands on the last server', 'active', '/', '/12'],
    ['signed out, the sign-in page stays', 'none', '/login', '/login'],
  ])('%s after one round of @me and whoami', async (_case, state, start, page) => {
    session = state;
    storeLastServer('12');
    expect((await startAt(start)).state.location.pathname).toBe(page);
    expect([meRequests(), fakeBridge.callsOf('whoami').length]).toEqual([1, 1]);
  });

  it('a signed-in start goes from "/" through the server to its channel asking each question once', async () => {
    storeLastServer('12');
    channelsByServer = { '12': [{ id: '121', server_id: '12' }, { id: '122', server_id: '12' }] };
    expect((await startAt('/')).state.location.pathname).toBe('/12/121');
    await vi.waitFor(() => expect(pullAllServerChannelInboxes).toHaveBeenCalled());
    expect({
      me: meRequests(),
      whoami: fakeBridge.callsOf('whoami').length,
      servers: neighbours.loadMyServers.mock.calls.length,
      channels: requestsTo('/api/v1/servers/12/channels'),
      blocks: neighbours.loadBlocks.mock.calls.length,
      notificationSettings: vi.mocked(loadNotificationSettings).mock.calls.length,
      inboxes: vi.mocked(pullAllServerChannelInboxes).mock.calls.length,
      serverHints: vi.mocked(syncServerHintSubscriptions).mock.calls.length,
    }).toEqual({ me: 1, whoami: 1, servers: 1, channels: 1, blocks: 1, notificationSettings: 1, inboxes: 1, serverHints: 1 });
  });

  it('asks anew once the session has changed', async () => {
    session = 'none';
    const router = await startAt('/');
    await signInOnThisPage();
    await router.navigate('/');
    expect(router.state.location.pathname).toBe('/11');
    expect([meRequests(), fakeBridge.callsOf('whoami').length]).toEqual([2, 2]);
  });
});

describe('the first page', () => {
  it.each<[string, string | null, Server[], string]>([
    ['the last server while the user belongs to it', '12', [server('11'), server('12')], '/12'],
    ['the first server when the last one was left', '99', [server('11'), server('12')], '/11'],
    ['the first server when none was visited', null, [server('11')], '/11'],
    ['the home page without servers', '12', [], '/home'],
  ])('"/" opens %s', async (_case, lastServerId, servers, page) => {
    storeLastServer(lastServerId);
    neighbours.loadMyServers.mockResolvedValue(servers);
    expect((await startAt('/')).state.location.pathname).toBe(page);
  });

  it('falls back on the stored memberships when the server list cannot be loaded', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    neighbours.loadMyServers.mockRejectedValue(new Error('offline'));
    expect((await startAt('/')).state.location.pathname).toBe('/home');
    expect(console.error).toHaveBeenCalledWith('list_me_servers failed', expect.any(Error));

    useServersStore.getState().addOrUpdate(server('30'));
    useMembershipsStore.getState().setAll(['31', '30']);
    expect((await startAt('/')).state.location.pathname).toBe('/30');
  });

  it.each<[string, typeof session, string, string]>([
    ['the sign-in page with an active session', 'active', '/login', '/11'],
    ['the sign-in page without a session', 'none', '/login', '/login'],
    ['the sign-in page with an inactive session', 'inactive', '/reset', '/reset'],
    ['the signed-in area without a session', 'none', '/', '/login'],
    ['the signed-in area with an inactive session', 'inactive', '/home', '/login'],
  ])('%s', async (_case, state, start, page) => {
    session = state;
    expect((await startAt(start)).state.location.pathname).toBe(page);
  });
});

describe('revalidation', () => {
  it('moving between guest pages does not run the root loader; moving into the signed-in area does', async () => {
    session = 'none';
    const router = await startAt('/login');
    await router.navigate('/register');
    await router.navigate('/password-reset/');
    expect(meRequests()).toBe(1);

    await signInOnThisPage();
    await router.navigate('/');
    expect(router.state.location.pathname).toBe('/11');
    expect(neighbours.setEventsSeenUser).toHaveBeenCalledWith('7');
    await vi.waitFor(() => expect(pullPersonalState).toHaveBeenCalledTimes(1));
  });

  it('every move to another path of the signed-in area loads the servers again; the same path or a new query does not', async () => {
    const router = await startAt('/home');
    const loads = () => neighbours.loadMyServers.mock.calls.length;
    expect(loads()).toBe(1);
    await router.navigate('/11/5');
    await router.navigate('/11/6');
    expect(loads()).toBe(3);
    await router.navigate('/11/6');
    await router.navigate('/11/6?tab=events');
    expect(loads()).toBe(3);
  });
});

describe('one sign-in, one first pull', () => {
  it('pulls the personal state and the inboxes once across the redirects, and arms the notifiers after them', async () => {
    let endPull!: () => void;
    vi.mocked(pullPersonalState).mockReturnValue(new Promise((done) => (endPull = done)));
    await startAt('/');
    // Started in the background, once the live state's module is in.
    await vi.waitFor(() => expect(pullAllServerChannelInboxes).toHaveBeenCalledTimes(1));
    expect(pullPersonalState).toHaveBeenCalledTimes(1);
    expect(neighbours.ensureServerEventsSeenMark.mock.calls).toEqual([['11'], ['12']]);
    expect(neighbours.setEventsSeenUser).toHaveBeenCalledWith('7');
    expect(neighbours.enableDmNotifier).not.toHaveBeenCalled();
    endPull();
    await vi.waitFor(() => expect(neighbours.enableDmNotifier).toHaveBeenCalledTimes(1));
  });

  it('arms the direct-message notifier also when the first pull fails', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    vi.mocked(pullPersonalState).mockRejectedValue(new Error('offline'));
    await startAt('/home');
    await vi.waitFor(() => expect(neighbours.enableDmNotifier).toHaveBeenCalledTimes(1));
    expect(console.error).toHaveBeenCalledWith('initial pullPersonalState failed', expect.any(Error));
  });

  it('pulls again when the next user signs in on the same page', async () => {
    const router = await startAt('/home');
    await router.navigate('/create-server');
    await vi.waitFor(() => expect(pullPersonalState).toHaveBeenCalledTimes(1));

    // What sign-out does: the session ends, the user and the realtime flags go, the sign-in page opens.
    session = 'none';
    useSessionStore.getState().setMe(null);
    forgetSessionAnswers();
    forgetSignedInRealtime();
    await router.navigate('/login', { replace: true });
    await signInOnThisPage();
    await router.navigate('/', { replace: true });
    expect(router.state.location.pathname).toBe('/11');
    await vi.waitFor(() => expect(pullPersonalState).toHaveBeenCalledTimes(2));
    expect(neighbours.setEventsSeenUser).toHaveBeenLastCalledWith('7');
  });
});
