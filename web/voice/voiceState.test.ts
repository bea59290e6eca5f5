import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { ApiError, NetworkError } from '../data/api/apiErrors';
import { enqueueForRoom, isTransientVoiceError, publishVoiceState, type VoiceStateDeps } from './voiceState';

describe('voice state publishing', () => {
  let errors: ReturnType<typeof vi.spyOn>;
  beforeEach(() => {
    vi.useFakeTimers();
    errors = vi.spyOn(console, 'error').mockImplementation(() => undefined);
  });
  afterEach(() => {
    vi.useRealTimers();
    errors.mockRestore();
  });

  function harness(failures: unknown[]) {
    const sent: { at: number; flags: [boolean, boolean] }[] = [];
    const written: Record<string, string>[] = [];
    const start = Date.now();
    const room = { localParticipant: { setAttributes: async (attributes: Record<string, string>) => void written.push(attributes) } };
    const deps: VoiceStateDeps = {
      putVoiceState: async (_channel, selfMute, selfDeaf) => {
        sent.push({ at: Date.now() - start, flags: [selfMute, selfDeaf] });
        const failure = failures.shift();
        if (failure) throw failure;
      },
      sleep: (ms) => new Promise((resolve) => setTimeout(resolve, ms)),
    };
    return { sent, written, room, deps };
  }

  test.each([
    ['a 503 is tried four times, 500, 1500 and 4000 ms apart', Array(5).fill(new ApiError(503, '')), [0, 500, 2_000, 6_000], true],
    ['a transport failure is retried until it passes', [new NetworkError('offline')], [0, 500], false],
    ['a 400-class error ends after one attempt', [new ApiError(403, '')], [0], true],
    ['success sends once', [], [0], false],
  ])('%s', async (_name, failures, times, logged) => {
    const { sent, written, room, deps } = harness([...failures]);
    const done = publishVoiceState(room, '10', { selfMute: true, selfDeaf: false }, () => false, deps);
    await vi.runAllTimersAsync();
    await done;
    expect(sent.map(({ at }) => at)).toEqual(times);
    expect(written).toHaveLength(times.length);
    expect(written[0]).toEqual({ self_mute: '1', self_deaf: '' });
    expect(errors.mock.calls.some(([line]) => line === 'failed to publish voice state')).toBe(logged);
  });

  test('a newer change supersedes a waiting retry: only the latest state goes out after it', async () => {
    const { sent, room, deps } = harness([new ApiError(503, '')]);
    let generation = 1;
    const first = enqueueForRoom(room, () => publishVoiceState(room, '10', { selfMute: true, selfDeaf: false }, () => generation !== 1, deps));
    await vi.advanceTimersByTimeAsync(100);
    generation = 2;
    const second = enqueueForRoom(room, () => publishVoiceState(room, '10', { selfMute: false, selfDeaf: false }, () => generation !== 2, deps));
    await vi.runAllTimersAsync();
    await Promise.all([first, second]);
    expect(sent.map(({ flags }) => flags)).toEqual([
      [true, false],
      [false, false],
    ]);
    expect(errors).not.toHaveBeenCalled();
  });

  test.each([
    [new ApiError(503, ''), true],
    [new ApiError(500, ''), false],
    [new ApiError(400, ''), false],
    [new NetworkError('x'), true],
    [new Error('bridge'), true],
  ])('%s transient: %s', (error, transient) => {
    expect(isTransientVoiceError(error)).toBe(transient);
  });
});
