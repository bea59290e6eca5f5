import { afterEach, expect, it, vi } from 'vitest';
import { provideRealtimeNeighbours } from '../../data/realtime/realtimeNeighbours';
import { useSessionStore } from '../../data/session/useSessionStore';
import { appLoader } from './appLoader';
import { refreshServerState } from './liveState';

vi.mock('./liveState', () => ({ refreshServerState: vi.fn() }));
vi.mock('./lazySignedInLayout', () => ({ preloadSignedInLayout: () => Promise.resolve() }));

afterEach(() => vi.restoreAllMocks());

it("starts what depends on the user's servers (the inbox pulls a channel's first page waits for) before it answers", async () => {
  vi.spyOn(useSessionStore.getState(), 'ensureMe').mockResolvedValue(undefined);
  useSessionStore.setState({ me: { id: '7' } as never });
  provideRealtimeNeighbours({ loadMyServers: () => Promise.resolve([{ id: '11' }, { id: '12' }] as never) });
  await appLoader({ request: new Request('http://app/11/21'), params: {}, context: undefined } as never);
  expect(refreshServerState).toHaveBeenCalledWith(['11', '12']);
});
