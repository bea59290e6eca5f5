import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { ApiError } from '../data/api/apiErrors';
import { toggleCall, type CallRoom, type ToggleCallDeps } from './toggleCall';
import type { JoinToken } from './voiceApi';

// A fake main room that logs what is done to it, and deferred answers the test settles itself.

function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((ok, fail) => ((resolve = ok), (reject = fail)));
  return { promise, resolve, reject };
}

const apiError = (code: number) => new ApiError(400, JSON.stringify({ code, message: 'no' }));
const PERMISSION_DENIED = 7;
const FAILED_PRECONDITION = 9;
const TOKEN: JoinToken = { serverUrl: 'ws://media', participantToken: 'main', groupVoiceToken: 'group' };

function fakeRoom(name = '', state = 'disconnected') {
  const log: string[] = [];
  const room: CallRoom & { log: string[] } = {
    state,
    name,
    log,
    connect: async (url, token) => {
      log.push(`connect ${url} ${token}`);
      Object.assign(room, { state: 'connected', name: 'joined' });
    },
    disconnect: async (stopTracks) => {
      log.push(`disconnect ${stopTracks}`);
      Object.assign(room, { state: 'disconnected' });
    },
  };
  return room;
}

function deps(room: CallRoom & { log: string[] }, overrides: Partial<ToggleCallDeps> = {}): ToggleCallDeps {
  return {
    room,
    currentRoomName: () => '1:10',
    fetchJoinToken: async (channelId, flags) => {
      room.log.push(`token ${channelId} ${flags.selfMute}`);
      return TOKEN;
    },
    joinFlags: () => ({ selfMute: true, selfDeaf: false }),
    syncGroupVoice: async (serverId, url, token) => void room.log.push(`group ${serverId} ${url} ${token}`),
    disconnectGroupVoice: async () => void room.log.push('group off'),
    showAgeRestricted: async () => void room.log.push('18+'),
    unlockChannel: async (channelId) => (room.log.push(`unlock ${channelId}`), true),
    ...overrides,
  };
}

const HERE = { serverId: '1', channelId: '10' };

describe('toggleCall', () => {
  let errors: ReturnType<typeof vi.spyOn>;
  beforeEach(() => (errors = vi.spyOn(console, 'error').mockImplementation(() => undefined)));
  afterEach(() => errors.mockRestore());

  test.each([
    ['a join from no call', '', 'disconnected', HERE, true, ['token 10 true', 'connect ws://media main', 'group 1 ws://media group']],
    ['the same channel leaves both rooms', '1:10', 'connected', HERE, false, ['disconnect true', 'group off']],
    ['another channel switches without a leave step', '1:11', 'connected', HERE, true, ['token 10 true', 'disconnect true', 'connect ws://media main', 'group 1 ws://media group']],
    ['no target leaves', '1:11', 'connected', undefined, false, ['disconnect true', 'group off']],
    ['no target and no call still drops group voice', '', 'disconnected', undefined, false, ['group off']],
  ] as const)('%s', async (_name, name, state, target, joined, log) => {
    const room = fakeRoom(name, state);
    expect(await toggleCall(target, deps(room))).toBe(joined);
    expect(room.log).toEqual(log);
  });

  test.each([
    ['18+ shows the notice and never connects', apiError(PERMISSION_DENIED), {}, false, ['18+']],
    ['a locked channel joins after the unlock with a second token', apiError(FAILED_PRECONDITION), {}, true, ['unlock 10', 'token 10 true', 'connect ws://media main', 'group 1 ws://media group']],
    ['a refused unlock ends it', apiError(FAILED_PRECONDITION), { unlockChannel: async () => false }, false, []],
    ['an unlock after the user moved on does not connect', apiError(FAILED_PRECONDITION), { currentRoomName: () => '1:11' }, false, ['unlock 10']],
    ['another API error is logged', apiError(13), {}, false, []],
  ] as const)('%s', async (_name, firstError, overrides, joined, log) => {
    const room = fakeRoom();
    let first = true;
    const base = deps(room, overrides);
    const fetchJoinToken: ToggleCallDeps['fetchJoinToken'] = (id, flags) => {
      if (!first) return base.fetchJoinToken(id, flags);
      first = false;
      return Promise.reject(firstError);
    };
    expect(await toggleCall(HERE, { ...base, fetchJoinToken })).toBe(joined);
    expect(room.log).toEqual(log);
  });

  test('a token arriving after the user moved on is dropped before connecting', async () => {
    const room = fakeRoom('1:11', 'connected');
    const answer = deferred<JoinToken>();
    let target = '1:10';
    const running = toggleCall(HERE, deps(room, { currentRoomName: () => target, fetchJoinToken: () => answer.promise }));
    target = '1:12';
    answer.resolve(TOKEN);
    expect(await running).toBe(false);
    expect(room.log).toEqual([]);
  });

  test('a failed connect is logged and reported; a failed group voice keeps the call', async () => {
    const room = fakeRoom();
    room.connect = () => Promise.reject(new Error('no media'));
    expect(await toggleCall(HERE, deps(room))).toBe(false);
    expect(errors).toHaveBeenCalledWith('failed to connect to livekit room', expect.any(Error));

    const second = fakeRoom();
    expect(await toggleCall(HERE, deps(second, { syncGroupVoice: () => Promise.reject(new Error('group down')) }))).toBe(true);
    expect(errors).toHaveBeenCalledWith('failed to sync group voice connection', expect.any(Error));
  });
});
