import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { createVoiceHotkeys, type HotkeyDeps, type HotkeyWorld } from './voiceHotkeys';

function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((ok, fail) => ((resolve = ok), (reject = fail)));
  return { promise, resolve, reject };
}

const WORLD: HotkeyWorld = {
  inVoice: true,
  serverId: 's',
  channelId: 'c',
  globalKey: 'KeyG',
  groupKey: 'KeyH',
  canUseGlobalVoice: true,
  canUseGroupVoice: true,
  groupRoomConnected: true,
};

const press = (code: string, extra: { repeat?: boolean; editableTarget?: boolean } = {}) => ({
  code,
  repeat: extra.repeat ?? false,
  editableTarget: extra.editableTarget ?? false,
  preventDefault: vi.fn(),
});

function harness() {
  const log: string[] = [];
  const starts: ReturnType<typeof deferred<{ id?: string } | undefined>>[] = [];
  const deps: HotkeyDeps = {
    startSession: (serverId, channelId) => {
      log.push(`start ${serverId} ${channelId}`);
      const answer = deferred<{ id?: string } | undefined>();
      starts.push(answer);
      return answer.promise;
    },
    stopSession: async (serverId, id) => void log.push(`stop ${serverId} ${id}`),
    setPrimaryMicGate: (value) => void log.push(`gate ${value}`),
    setGroupMicrophone: async (value) => log.push(`group mic ${value}`),
  };
  return { log, starts, hotkeys: createVoiceHotkeys(deps) };
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

describe('voice hotkeys', () => {
  let errors: ReturnType<typeof vi.spyOn>;
  beforeEach(() => (errors = vi.spyOn(console, 'error').mockImplementation(() => undefined)));
  afterEach(() => errors.mockRestore());

  test.each([
    ['typing in a field', press('KeyG', { editableTarget: true }), WORLD],
    ['an auto-repeat', press('KeyG', { repeat: true }), WORLD],
    ['outside a call', press('KeyG'), { ...WORLD, inVoice: false }],
    ['without the permission', press('KeyG'), { ...WORLD, canUseGlobalVoice: false }],
    ['with no key set', press(''), { ...WORLD, globalKey: '' }],
  ])('the global key does nothing when %s', async (_name, event, world) => {
    const { log, hotkeys } = harness();
    hotkeys.keyDown(event, world);
    await settle();
    expect(log).toEqual([]);
    expect(event.preventDefault).not.toHaveBeenCalled();
  });

  test('a held key is one session: presses during the request open no second one, the release stops it', async () => {
    const { log, starts, hotkeys } = harness();
    const first = press('KeyG');
    hotkeys.keyDown(first, WORLD);
    hotkeys.keyDown(press('KeyG'), WORLD);
    expect(first.preventDefault).toHaveBeenCalled();
    starts[0].resolve({ id: '77' });
    await settle();
    hotkeys.keyDown(press('KeyG'), WORLD);
    hotkeys.keyUp('KeyG', WORLD);
    await settle();
    expect(log).toEqual(['start s c', 'stop s 77']);
  });

  test('a release before the service answered stops the session when the answer comes', async () => {
    const { log, starts, hotkeys } = harness();
    hotkeys.keyDown(press('KeyG'), WORLD);
    hotkeys.keyUp('KeyG', WORLD);
    expect(log).toEqual(['start s c']);
    starts[0].resolve({ id: '78' });
    await settle();
    expect(log).toEqual(['start s c', 'stop s 78']);
  });

  test('a failed start is logged and the next press tries again', async () => {
    const { log, starts, hotkeys } = harness();
    hotkeys.keyDown(press('KeyG'), WORLD);
    starts[0].reject(new Error('403'));
    await settle();
    expect(errors).toHaveBeenCalledWith('global voice start failed', expect.any(Error));
    hotkeys.keyDown(press('KeyG'), WORLD);
    expect(log).toEqual(['start s c', 'start s c']);
  });

  test('group talk gates the main microphone while held and ends on focus loss', async () => {
    const { log, hotkeys } = harness();
    hotkeys.keyDown(press('KeyH'), WORLD);
    hotkeys.keyDown(press('KeyH'), WORLD);
    hotkeys.releaseAll();
    await settle();
    expect(log).toEqual(['gate true', 'group mic true', 'gate false', 'group mic false']);
  });

  test('group talk needs the group-voice room; its release still opens the gate', async () => {
    const { log, hotkeys } = harness();
    hotkeys.keyDown(press('KeyH'), { ...WORLD, groupRoomConnected: false });
    hotkeys.keyUp('KeyH', WORLD);
    await settle();
    expect(log).toEqual(['gate false']);
  });

  test('focus loss while holding both ends global and group talk', async () => {
    const { log, starts, hotkeys } = harness();
    hotkeys.keyDown(press('KeyG'), WORLD);
    hotkeys.keyDown(press('KeyH'), WORLD);
    starts[0].resolve({ id: '5' });
    await settle();
    hotkeys.releaseAll();
    await settle();
    expect(log).toEqual(['start s c', 'gate true', 'group mic true', 'stop s 5', 'gate false', 'group mic false']);
  });
});
