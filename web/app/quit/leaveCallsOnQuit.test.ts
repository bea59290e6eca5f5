import { fakeBridge } from '../../platform/testing/fakeBridge';
import { afterEach, expect, it, vi } from 'vitest';
import { loadVoiceChunk, type VoiceChunk } from '../boot/voiceChunk';
import { installLeaveCallsOnQuit } from './leaveCallsOnQuit';

vi.mock('../boot/voiceChunk', () => ({ loadVoiceChunk: vi.fn() }));

afterEach(() => {
  fakeBridge.reset();
  vi.mocked(loadVoiceChunk).mockReset();
});

function deferred() {
  let settle!: (failure?: unknown) => void;
  const promise = new Promise<void>((resolve, reject) => (settle = (failure) => (failure ? reject(failure) : resolve())));
  return { promise, settle };
}

it.each([
  ['the calls are left', undefined],
  ['leaving fails', new Error('signal connection lost')],
])('answers the quit only once the calls are settled: %s', async (_case, failure) => {
  const leaving = deferred();
  const disconnect = vi.fn(() => leaving.promise);
  vi.mocked(loadVoiceChunk).mockResolvedValue({ voiceRoomsToLeave: { state: 'connected', disconnect } } as unknown as VoiceChunk);
  fakeBridge.handle('quit_ready', () => null);
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
  installLeaveCallsOnQuit();
  await vi.waitFor(() => expect(fakeBridge.listenerCount('app:quitting')).toBe(1));

  fakeBridge.deliver('app:quitting', null);
  await vi.waitFor(() => expect(disconnect).toHaveBeenCalledWith(true));
  await new Promise((resolve) => setTimeout(resolve));
  expect(fakeBridge.callsOf('quit_ready')).toEqual([]);
  leaving.settle(failure);
  await vi.waitFor(() => expect(fakeBridge.callsOf('quit_ready')).toHaveLength(1));
});

it('answers the quit when the voice code cannot be loaded', async () => {
  vi.mocked(loadVoiceChunk).mockRejectedValue(new Error('chunk failed'));
  fakeBridge.handle('quit_ready', () => null);
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
  installLeaveCallsOnQuit();
  await vi.waitFor(() => expect(fakeBridge.listenerCount('app:quitting')).toBe(1));
  fakeBridge.deliver('app:quitting', null);
  await vi.waitFor(() => expect(fakeBridge.callsOf('quit_ready')).toHaveLength(1));
});
