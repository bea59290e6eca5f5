import { fakeBridge } from '../../platform/testing/fakeBridge';
import { createMemoryRouter } from 'react-router';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { useServerScreenRequestStore } from '../../data/stores/useServerScreenRequestStore';
import { installNotificationClickRouting, routeNotificationTarget } from './notificationRouting';
import { provideRealtimeNeighbours } from '../../data/realtime/realtimeNeighbours';
import { redirectHomeOnServerRemoval } from './redirectHomeOnServerRemoval';

/** A router over the shape of the signed-in area's routes; the home page may take a while to load. */
function routerAt(path: string, homeLoader?: () => Promise<null>) {
  const routes = [
    {
      path: '/',
      children: [
        { id: 'server', path: ':serverId', children: [{ id: 'channel', path: ':channelId' }] },
        { id: 'home', path: 'home', loader: homeLoader },
        { id: 'direct', path: 'direct', children: [{ id: 'dm-channel', path: ':channelId' }] },
      ],
    },
  ];
  return createMemoryRouter(routes, { initialEntries: ['/start', path], initialIndex: 1 });
}

const settled = (router: ReturnType<typeof routerAt>) =>
  new Promise<void>((done) => {
    if (router.state.navigation.state === 'idle') done();
    else router.subscribe((state) => state.navigation.state === 'idle' && done());
  });

afterEach(() => {
  useServerScreenRequestStore.setState({ serverId: null, screen: null });
  fakeBridge.reset();
});

describe('a clicked notification', () => {
  it.each([
    ['a mention opens its channel', 'mention:12:34', '/12/34'],
    ['fields after the channel are ignored', 'mention:12:34:56', '/12/34'],
    ['a mention without a server id changes nothing', 'mention::34', '/home'],
    ['a mention without a channel id changes nothing', 'mention:12', '/home'],
    ['any other text is a conversation', '555', '/direct/555'],
    ['an empty target changes nothing', '', '/home'],
    ['a target that is not text changes nothing', 42, '/home'],
  ])('%s', async (_case, target, path) => {
    const router = routerAt('/home');
    routeNotificationTarget(router, target);
    await settled(router);
    expect(router.state.location.pathname).toBe(path);
  });

  it('of a server event opens that server on its events screen, pushing a new entry', async () => {
    const router = routerAt('/home');
    routeNotificationTarget(router, 'server-event:7');
    await settled(router);
    expect(router.state.location.pathname).toBe('/7');
    expect(router.state.historyAction).toBe('PUSH');
    expect(useServerScreenRequestStore.getState().consume('7')).toBe('events');
  });

  it('of an event of the server already open only asks for its events screen', async () => {
    const router = routerAt('/7/70');
    routeNotificationTarget(router, 'server-event:7');
    expect(router.state.navigation.state).toBe('idle');
    expect(router.state.location.pathname).toBe('/7/70');
    expect(useServerScreenRequestStore.getState().consume('7')).toBe('events');
  });

  it('arrives through the bridge events for the life of the page', async () => {
    const router = routerAt('/home');
    installNotificationClickRouting(router);
    await Promise.resolve();
    fakeBridge.deliver('server-event:notification-clicked', '9');
    await settled(router);
    expect(router.state.location.pathname).toBe('/9');
    fakeBridge.deliver('dm:notification-clicked', 'mention:9:90');
    await settled(router);
    expect(router.state.location.pathname).toBe('/9/90');
  });
});

describe('a server removed from the memberships', () => {
  let loadHome = () => {};
  const slowHome = () => new Promise<null>((done) => (loadHome = () => done(null)));

  // Each test's router registers a listener; the newest one is that test's.
  const listeners: Array<(serverId: string) => void> = [];
  const onServerRemoved = (listener: (serverId: string) => void) => {
    listeners.push(listener);
    return () => undefined;
  };

  function withRemovals(path: string) {
    const router = routerAt(path, slowHome);
    redirectHomeOnServerRemoval(router);
    // The servers feature may load after start-up: the redirect still comes into place.
    provideRealtimeNeighbours({ onServerRemoved });
    return { router, remove: (serverId: string) => listeners[listeners.length - 1](serverId) };
  }

  it('leaves its open page for the home page, replacing the entry, once', async () => {
    const { router, remove } = withRemovals('/7/70');
    const navigate = vi.spyOn(router, 'navigate');
    remove('7');
    remove('7');
    loadHome();
    await settled(router);
    remove('7');
    expect(navigate.mock.calls).toEqual([['/home', { replace: true }]]);
    expect(router.state.location.pathname).toBe('/home');
    expect(router.state.historyAction).toBe('REPLACE');
  });

  it.each([
    ['another server', '/7/70', '8'],
    ['a server whose id only begins the path', '/70', '7'],
  ])('changes no page for %s', (_case, path, serverId) => {
    const { router, remove } = withRemovals(path);
    remove(serverId);
    expect(router.state.navigation.state).toBe('idle');
    expect(router.state.location.pathname).toBe(path);
  });
});
