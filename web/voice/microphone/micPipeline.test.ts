import { describe, expect, test, vi } from 'vitest';
import { DEFAULT_USER_SETTINGS } from '../../platform/settings/userSettingsSchema';
import { acquireCaptureStream, buildMicState, captureFallbacks, micCaptureConstraints, type MicInput, type MicState } from './micCapture';
import { createMicSync, micAction } from './micStateSync';
import { listenPushToTalk } from './pushToTalk';
import { voiceErrorCode } from './voiceErrorCode';

const input = (inputDeviceId: string, extra: Partial<MicInput> = {}): MicInput => ({
  inputDeviceId,
  echoCancellation: true,
  noiseSuppressionMode: 'rnnoise',
  agc: true,
  ...extra,
});
const state = (enabled: boolean, capture = 'c1', publish = 'p1'): MicState => ({ enabled, captureConfigKey: capture, publishConfigKey: publish });

describe('capture constraints and fallbacks', () => {
  test.each([
    ['', 'rnnoise', 'default', false],
    ['default', 'off', 'default', false],
    ['usb-mic', 'browser', { exact: 'usb-mic' }, true],
  ] as const)('device %j in mode %s', (deviceId, mode, expectedDevice, engineNoiseSuppression) => {
    const constraints = micCaptureConstraints(input(deviceId, { noiseSuppressionMode: mode, agc: false }));
    expect(constraints).toEqual({ deviceId: expectedDevice, echoCancellation: true, noiseSuppression: engineNoiseSuppression, autoGainControl: false, sampleRate: 48_000 });
    expect(Object.keys(constraints)).toEqual(['deviceId', 'echoCancellation', 'noiseSuppression', 'autoGainControl', 'sampleRate']);
  });

  test('the state carries both keys; only the capture key follows the device', () => {
    const livekit = DEFAULT_USER_SETTINGS.livekit;
    const moved = buildMicState({ ...livekit, microphoneInputDeviceId: 'usb-mic' });
    expect(buildMicState(livekit).publishConfigKey).toBe('{"dtx":true}');
    expect(moved.captureConfigKey).not.toBe(buildMicState(livekit).captureConfigKey);
    expect(moved.publishConfigKey).toBe(buildMicState(livekit).publishConfigKey);
  });

  test.each([
    ['the last working device, then default', input('usb'), input('headset'), ['headset', 'default']],
    ['default only when the last one is the wanted one', input('usb'), input('usb'), ['default']],
    ['nothing for the default device that was last', input('default'), input('default'), []],
    ['default when nothing opened yet', input('usb'), null, ['default']],
  ])('fallback order: %s', (_, wanted, last, devices) => {
    expect(captureFallbacks(wanted, last).map((fallback) => fallback.inputDeviceId)).toEqual(devices);
  });

  test('the first fallback that opens wins; when none opens, the first error', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const stream = {} as MediaStream;
    const tried: unknown[] = [];
    const open = async (constraints: MediaTrackConstraints) => {
      tried.push(constraints.deviceId);
      if (constraints.deviceId === 'default') return stream;
      throw Object.assign(new Error(`no ${JSON.stringify(constraints.deviceId)}`), { name: 'OverconstrainedError' });
    };
    const opened = await acquireCaptureStream(input('gone'), input('also-gone'), open);
    expect(tried).toEqual([{ exact: 'gone' }, { exact: 'also-gone' }, 'default']);
    expect([opened.stream, opened.input.inputDeviceId, opened.fellBack]).toEqual([stream, 'default', true]);

    const failing = async () => {
      throw new Error(`failed ${tried.length}`);
    };
    tried.length = 0;
    await expect(acquireCaptureStream(input('gone'), null, async (c) => (tried.push(c), failing()))).rejects.toThrow('failed 1');
    warn.mockRestore();
  });
});

describe('microphone state machine', () => {
  test.each([
    ['none -> disabled', null, state(false), true, true, 'unpublish'],
    ['enabled -> disabled', state(true), state(false), true, true, 'unpublish'],
    ['disabled -> disabled', state(false), state(false), false, false, 'nothing'],
    ['none -> enabled', null, state(true), false, false, 'publish'],
    ['disabled -> enabled', state(false), state(true), false, false, 'publish'],
    ['enabled, track gone', state(true), state(true), false, true, 'publish'],
    ['capture key, graph alive', state(true), state(true, 'c2'), true, true, 'swap-capture'],
    ['capture key, graph gone', state(true), state(true, 'c2'), true, false, 'restart'],
    ['publish key only', state(true), state(true, 'c1', 'p2'), true, true, 'republish'],
    ['same keys', state(true), state(true), true, true, 'nothing'],
  ] as const)('%s', (_, applied, wanted, hasTrack, graphAlive, action) => {
    expect(micAction(applied, wanted, hasTrack, graphAlive)).toBe(action);
  });

  test('three rapid changes lead to at most two applications: the running one and the newest', async () => {
    const applied: string[] = [];
    let running = 0;
    let most = 0;
    const sync = createMicSync(async (wanted) => {
      running += 1;
      most = Math.max(most, running);
      await new Promise((done) => setTimeout(done, 5));
      applied.push(wanted.captureConfigKey);
      running -= 1;
    });
    sync.schedule(state(true, 'a'));
    sync.schedule(state(true, 'b'));
    sync.schedule(state(true, 'c'));
    await sync.idle();
    expect(applied).toEqual(['a', 'c']);
    expect(most).toBe(1);
  });

  test('a failing application is logged and the loop goes on', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const applied: string[] = [];
    const sync = createMicSync(async (wanted) => {
      if (wanted.captureConfigKey === 'bad') throw new Error('boom');
      applied.push(wanted.captureConfigKey);
    });
    sync.schedule(state(true, 'bad'));
    sync.schedule(state(true, 'good'));
    await sync.idle();
    expect(applied).toEqual(['good']);
    expect(error).toHaveBeenCalledWith('[LiveKitAudioAdapter] failed to apply mic state', expect.any(Error));
    error.mockRestore();
  });
});

describe('voiceErrorCode', () => {
  const named = (name: string, extra: object = {}) => Object.assign(new Error('x'), { name, ...extra });
  test.each([
    [named('OverconstrainedError', { constraint: 'deviceId' }), 'OverconstrainedDevice'],
    [named('OverconstrainedError', { constraint: 'sampleRate' }), 'OverconstrainedFormat'],
    [named('PublishTrackError', { status: 403 }), 'PublishForbidden'],
    [named('PublishTrackError', { status: 500 }), 'PublishFailed'],
    [named('NotAllowedError'), 'PermissionDenied'],
    [named('PermissionDeniedError'), 'PermissionDenied'],
    [named('NotFoundError'), 'NotFound'],
    [named('DevicesNotFoundError'), 'NotFound'],
    [named('NotReadableError'), 'DeviceInUse'],
    [named('TrackStartError'), 'DeviceInUse'],
    [new Error('something odd'), 'something odd'],
    ['plain text', 'plain text'],
  ])('%s -> %s', (error, code) => {
    expect(voiceErrorCode(error)).toBe(code);
  });
});

describe('push-to-talk', () => {
  test('talks while the key (by code) is held; repeats change nothing; blur mutes', () => {
    const calls: boolean[] = [];
    const stop = listenPushToTalk(window, 'KeyV', (talking) => calls.push(talking));
    const key = (type: string, code: string, repeat = false) => window.dispatchEvent(new KeyboardEvent(type, { code, repeat }));
    key('keydown', 'KeyV');
    key('keydown', 'KeyV', true);
    key('keydown', 'KeyB');
    key('keyup', 'KeyV');
    key('keydown', 'KeyV');
    window.dispatchEvent(new Event('blur'));
    expect(calls).toEqual([false, true, false, true, false]);
    stop();
    key('keydown', 'KeyV');
    expect(calls).toHaveLength(5);
  });
});
