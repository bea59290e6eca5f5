import { afterEach, expect, it, vi } from 'vitest';
import { provideRealtimeNeighbours } from '../../data/realtime/realtimeNeighbours';
import { useSessionStore } from '../../data/session/useSessionStore';
import { appLoader } from './appLoader';
import { preloadSignedInLayout } from './lazySignedInLayout';
import { refreshServerState } from './liveState';

vi.mock('./liveState', () => ({ refreshServerState: vi.fn() }));
// The frame's module is in at once, unless a test says otherwise.
const frame = vi.hoisted(() => ({ loaded: Promise.resolve() }));
vi.mock('./lazySignedInLayout', () => ({ preloadSignedInLayout: vi.fn(() => frame.loaded) }));

afterEach(() => vi.restoreAllMocks());

it("starts what depends on the user's servers (the inbox pulls a channel's first page waits for) before it answers", async () => {
  vi.spyOn(useSessionStore.getState(), 'ensureMe').mockResolvedValue(undefined);
  useSessionStore.setState({ me: { id: '7' } as never });
  provideRealtimeNeighbours({ loadMyServers: () => Promise.resolve([{ id: '11' }, { id: '12' }] as never) });
  await appLoader({ request: new Request('http://app/11/21'), params: {}, context: undefined } as never);
  expect(refreshServerState).toHaveBeenCalledWith(['11', '12']);
});

it("asks for the servers once the frame's module (which brings the servers feature) is in", async () => {
  let frameIn!: () => void;
  frame.loaded = new Promise((done) => (frameIn = done));
  vi.spyOn(useSessionStore.getState(), 'ensureMe').mockResolvedValue(undefined);
  useSessionStore.setState({ me: { id: '7' } as never });
  const loadMyServers = vi.fn(() => Promise.resolve([{ id: '11' }] as never));
  provideRealtimeNeighbours({ loadMyServers });
  let answered = false;
  const answer = appLoader({ request: new Request('http://app/11/21'), params: {}, context: undefined } as never).then((data) => {
    answered = true;
    return data;
  });
  await vi.waitFor(() => expect(preloadSignedInLayout).toHaveBeenCalled());
  expect(loadMyServers).not.toHaveBeenCalled();
  expect(answered).toBe(false);
  frameIn();
  expect(await answer).toEqual({ servers: [{ id: '11' }] });
  expect(loadMyServers).toHaveBeenCalledTimes(1);
  expect(refreshServerState).toHaveBeenCalledWith(['11']);
});
