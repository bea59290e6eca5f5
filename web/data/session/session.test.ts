import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { FakeCall } from '../../platform/testing/fakeBridge';

const ALICE = { id: '7', username: 'alice', display_name: 'Alice' };

// The session modules keep page-life state (the installed expiry handler, the sign-out
// context): every test gets fresh copies.
async function fresh() {
  vi.resetModules();
  const { fakeBridge } = await import('../../platform/testing/fakeBridge');
  const { FakeStoreFacility } = await import('../../platform/testing/fakeStoreFacility');
  new FakeStoreFacility().install();
  fakeBridge.handle('logout', () => true);
  fakeBridge.handle('whoami', () => ({ identity_id: 'i', active: true, email_verified: true }));
  fakeBridge.handle('api_fetch', () => ({ status: 200, body: JSON.stringify(ALICE), headers: [] }));
  const [session, signOut, guard, expiry, sessionExpiry, confirm, servers, memberships, messages, layers] = await Promise.all([
    import('./useSessionStore'),
    import('./signOut'),
    import('../../app/router/authGuardLoader'),
    import('../../app/boot/sessionExpiredHandler'),
    import('../api/sessionExpiry'),
    import('../../ui/modal/confirmDialogStore'),
    import('../stores/useServersStore'),
    import('../stores/useMembershipsStore'),
    import('../messages/useMessagesStore'),
    import('../../ui/modal/layersStore'),
  ]);
  return {
    fakeBridge,
    ...signOut,
    ...guard,
    ...expiry,
    ...sessionExpiry,
    forgetSessionAnswers: session.forgetSessionAnswers,
    session: () => session.useSessionStore.getState(),
    dialog: () => confirm.useConfirmDialogStore.getState(),
    servers: () => servers.useServersStore.getState(),
    memberships: () => memberships.useMembershipsStore.getState(),
    messages: () => messages.useMessagesStore.getState(),
    layers: () => layers.useLayersStore.getState(),
  };
}

let m: Awaited<ReturnType<typeof fresh>>;
beforeEach(async () => {
  m = await fresh();
});
afterEach(() => vi.restoreAllMocks());

const commandsCalled = () => m.fakeBridge.calls.map((call: FakeCall) => call.command).filter((command) => !command.startsWith('plugin:'));
const failure = (promise: Promise<unknown>) => promise.then(() => undefined, (error: unknown) => error);

async function signedIn() {
  await m.session().fetchMe();
  // What follows happens in a later navigation, which asks about the session anew.
  m.forgetSessionAnswers();
  m.servers().addOrUpdate({ id: '3' });
  m.memberships().setAll(['3']);
  m.messages().setActiveChannelId('31');
  m.layers().show('layer');
}

describe('signOut', () => {
  it('leaves the call before ending the session, then clears the local state and goes to sign-in', async () => {
    await signedIn();
    const order: string[] = [];
    const navigate = vi.fn();
    m.setSignOutContext({
      room: { state: 'connected', disconnect: async (stopTracks) => void order.push(`disconnect ${stopTracks}`) },
      navigate,
    });
    m.fakeBridge.handle('logout', () => void order.push('logout'));
    await m.signOut();
    expect(order).toEqual(['disconnect true', 'logout']);
    expect([m.session().me, m.session().emailVerified, m.servers().ids, m.memberships().ids]).toEqual([null, null, [], []]);
    expect([m.messages().activeChannelId, m.layers().layers]).toEqual([null, []]);
    expect(navigate).toHaveBeenCalledWith('/login');
  });

  it('stays on the page when asked, and leaves a call that is not connected alone', async () => {
    await signedIn();
    const disconnect = vi.fn();
    const navigate = vi.fn();
    m.setSignOutContext({ room: { state: 'disconnected', disconnect }, navigate });
    await m.signOut({ redirect: false });
    expect([disconnect.mock.calls.length, navigate.mock.calls.length, m.session().me]).toEqual([0, 0, null]);
  });

  it('signs out locally even when leaving the call and ending the session both fail', async () => {
    await signedIn();
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const navigate = vi.fn();
    m.setSignOutContext({ room: { state: 'connected', disconnect: () => Promise.reject(new Error('voice')) }, navigate });
    m.fakeBridge.handle('logout', () => {
      throw new Error('bridge down');
    });
    await m.signOut();
    expect([m.session().me, m.servers().ids]).toEqual([null, []]);
    expect(navigate).toHaveBeenCalledWith('/login');
    expect(error.mock.calls.map(([line]) => line)).toEqual(['signOut: voice room disconnect failed', 'signOut: logout failed']);
  });
});

describe('the session-expired handler', () => {
  it('signs out once with one notice for a burst of 401s, and again after the next sign-in', async () => {
    m.installSessionExpiredHandler();
    m.installSessionExpiredHandler();
    await signedIn();
    m.notifySessionExpired('revoked');
    m.notifySessionExpired('expired');
    await vi.waitFor(() => expect(m.dialog().open).toBe(true));
    expect(m.dialog().options?.description).toBe('Нужен вход в аккаунт. Сессия была завершена на другом устройстве');
    expect(commandsCalled().filter((command) => command === 'logout')).toHaveLength(1);
    m.dialog().hide(true);

    await signedIn();
    m.notifySessionExpired('expired');
    await vi.waitFor(() => expect(commandsCalled().filter((command) => command === 'logout')).toHaveLength(2));
    await vi.waitFor(() => expect(m.dialog().options?.description).toBe('Нужен вход в аккаунт. Сессия истекла'));
  });
});

describe('authGuardLoader', () => {
  const redirectOf = async (promise: Promise<unknown>) => {
    const thrown = (await failure(promise)) as Response;
    return [thrown.status, thrown.headers.get('Location')];
  };

  it('signs out without navigating and shows the notice when the session check names status 401', async () => {
    await signedIn();
    const navigate = vi.fn();
    m.setSignOutContext({ navigate });
    m.fakeBridge.handle('whoami', () => {
      throw 'HTTP status client error (401 Unauthorized) for url (https://auth.vorn.example/sessions/whoami)';
    });
    expect(await redirectOf(m.authGuardLoader())).toEqual([302, '/login']);
    expect([m.session().me, navigate.mock.calls.length]).toEqual([null, 0]);
    expect(m.dialog().options?.description).toBe('Нужен вход в аккаунт. Сессия истекла');
  });

  it.each([
    ['no session at all', 'not_authenticated', false],
    ['an unreachable identity server', 'request failed: error sending request for url (https://auth/)', true],
  ])('sends %s to sign-in, with a notice only for a real failure', async (_case, text, notice) => {
    m.fakeBridge.handle('whoami', () => {
      throw text;
    });
    expect(await redirectOf(m.authGuardLoader())).toEqual([302, '/login']);
    expect(m.dialog().open).toBe(notice);
    expect(commandsCalled()).not.toContain('logout');
  });

  it('sends an inactive session to sign-in without signing out or a notice', async () => {
    await signedIn();
    m.fakeBridge.handle('whoami', () => ({ identity_id: 'i', active: false, email_verified: false }));
    expect(await redirectOf(m.authGuardLoader())).toEqual([302, '/login']);
    expect([m.session().me?.id, m.dialog().open]).toEqual(['7', false]);
  });

  it('loads the user of an active session when none is known yet', async () => {
    await expect(m.authGuardLoader()).resolves.toBeNull();
    expect([m.session().me?.displayName, m.session().emailVerified]).toEqual(['Alice', true]);
  });

  it('lets a failure of the bridge itself reach the router', async () => {
    const broken = new TypeError('channel closed');
    m.fakeBridge.handle('whoami', () => {
      throw broken;
    });
    await expect(m.authGuardLoader()).rejects.toBe(broken);
  });
});

describe('fetchMe', () => {
  it('ends quietly signed out when there is no session token', async () => {
    m.session().setEmailVerified(true);
    m.fakeBridge.handle('api_fetch', () => {
      throw 'not_authenticated';
    });
    await m.session().fetchMe();
    expect(m.session()).toMatchObject({ me: null, error: null, emailVerified: null, isLoading: false });
  });

  it('keeps the known verification when the session check fails after the user loaded', async () => {
    m.session().setEmailVerified(false);
    m.fakeBridge.handle('whoami', () => {
      throw 'HTTP status server error (502 Bad Gateway) for url (x)';
    });
    await m.session().fetchMe();
    expect(m.session()).toMatchObject({ me: { id: '7' }, emailVerified: false, isLoading: false });
  });

  it('keeps the message of any other failure', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    m.fakeBridge.handle('api_fetch', () => ({ status: 500, body: '{"message":"database down"}', headers: [] }));
    await m.session().fetchMe();
    expect(m.session()).toMatchObject({ me: null, error: 'database down', isLoading: false });
    expect(error).toHaveBeenCalledWith('whoami error', expect.objectContaining({ status: 500 }));
  });
});
