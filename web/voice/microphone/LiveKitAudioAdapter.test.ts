import { EventEmitter } from 'node:events';
import { act, render, screen } from '@testing-library/react';
import { createElement } from 'react';
import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import type { Room } from 'livekit-client';
import { useUserSettingsStore } from '../../platform/settings/useUserSettingsStore';
import { LiveKitAudioAdapter } from './LiveKitAudioAdapter';
import { LiveKitAudioAdapterHost } from './LiveKitAudioAdapterHost';
import { setPrimaryMicGate } from './primaryMicGate';
import { VoiceErrorToast } from './VoiceErrorToast';

// jsdom has no Web Audio, so every processed publish fails here and the adapter falls back to
// the SDK's own microphone: exactly the path whose gating these tests prove.

const detector = vi.hoisted(() => {
  (globalThis as { MediaStream?: unknown }).MediaStream ??= class {};
  return { onSpeech: null as ((speaking: boolean) => void) | null, fail: false, created: 0, destroyed: 0 };
});

vi.mock('livekit-client', async (original) => {
  const real = await original<typeof import('livekit-client')>();
  class FakeLocalAudioTrack {
    isMuted = false;
    mediaStreamTrack = {};
    async mute() {
      this.isMuted = true;
    }
    async unmute() {
      this.isMuted = false;
    }
    stop() {}
  }
  return { ...real, LocalAudioTrack: FakeLocalAudioTrack };
});

vi.mock('../vad/vadDetector', () => ({
  async createVadDetector({ onSpeech }: { onSpeech(speaking: boolean): void }) {
    if (detector.fail) throw new Error('no model');
    detector.created += 1;
    detector.onSpeech = onSpeech;
    return {
      setThreshold() {},
      start() {},
      destroy() {
        detector.destroyed += 1;
      },
    };
  },
}));

vi.mock('../noise/audioContext', async (original) => ({
  ...(await original<typeof import('../noise/audioContext')>()),
  voiceAudioContext: () => ({ state: 'running', sampleRate: 48_000 }),
  holdVoiceAudioContext: () => () => undefined,
}));

const { LocalAudioTrack } = await import('livekit-client');
type FakeTrack = InstanceType<typeof LocalAudioTrack>;

class FakeRoom extends EventEmitter {
  state = 'connected';
  options: Record<string, unknown> = {};
  calls: string[] = [];
  micTrack: FakeTrack | undefined;
  switchActiveDevice = vi.fn(async () => true);
  localParticipant = Object.assign(new EventEmitter(), {
    permissions: { canPublish: true },
    getTrackPublication: () => (this.micTrack ? { track: this.micTrack } : undefined),
    publishTrack: vi.fn(async () => {
      this.calls.push('publish');
      throw new Error('not here');
    }),
    unpublishTrack: vi.fn(async (track: FakeTrack, stop: boolean) => {
      this.calls.push(`unpublish${stop ? '+stop' : ''}`);
      if (track === this.micTrack) this.micTrack = undefined;
    }),
    setMicrophoneEnabled: vi.fn(async () => {
      this.calls.push('sdk-microphone');
      this.micTrack ??= new LocalAudioTrack({} as MediaStreamTrack);
    }),
  });
}

const settings = () => useUserSettingsStore.getState();
const livekit = (change: Partial<ReturnType<typeof settings>['settings']['livekit']>) =>
  useUserSettingsStore.setState((state) => {
    Object.assign(state.settings.livekit, change);
  });
const key = (type: string, code: string) => window.dispatchEvent(new KeyboardEvent(type, { code }));

let room: FakeRoom;
let adapter: LiveKitAudioAdapter;

async function attached(): Promise<FakeTrack> {
  adapter.attach(room as unknown as Room);
  await adapter.whenMicSettled();
  await vi.waitFor(() => expect(room.micTrack).toBeDefined());
  return room.micTrack!;
}

beforeEach(() => {
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
  vi.spyOn(console, 'warn').mockImplementation(() => undefined);
  Object.defineProperty(navigator, 'mediaDevices', {
    configurable: true,
    value: { getUserMedia: async () => Promise.reject(new DOMException('no microphone', 'NotFoundError')) },
  });
  detector.onSpeech = null;
  detector.fail = false;
  detector.created = detector.destroyed = 0;
  room = new FakeRoom();
  adapter = new LiveKitAudioAdapter();
});

afterEach(() => {
  adapter.detach();
  setPrimaryMicGate(false);
  settings().reset();
  settings().setLivekitError(null);
  vi.restoreAllMocks();
});

describe('falling back to the SDK microphone', () => {
  test('a failed capture shows its code and opens the default device with the engine’s noise suppression', async () => {
    await attached();
    expect(settings().livekitError).toBe('NotFound');
    expect(settings().noiseSuppressionStatus).toBe('error');
    expect(room.localParticipant.setMicrophoneEnabled).toHaveBeenCalledWith(
      true,
      { deviceId: 'default', echoCancellation: true, noiseSuppression: true, autoGainControl: true, sampleRate: 48_000 },
      { dtx: true, audioPreset: { maxBitrate: 64_000 } },
    );
    expect(room.options).toMatchObject({ audioCaptureDefaults: { noiseSuppression: false }, publishDefaults: { dtx: true } });
  });

  test('push-to-talk keeps the SDK track muted except while the key is held', async () => {
    livekit({ microphoneActivationMode: 'push-to-talk', microphonePushToTalkKey: 'KeyV' });
    const track = await attached();
    const seen = [track.isMuted];
    key('keydown', 'KeyV');
    await vi.waitFor(() => expect(track.isMuted).toBe(false));
    seen.push(track.isMuted);
    key('keyup', 'KeyV');
    await vi.waitFor(() => expect(track.isMuted).toBe(true));
    key('keydown', 'KeyV');
    window.dispatchEvent(new Event('blur'));
    await vi.waitFor(() => expect(track.isMuted).toBe(true));
    expect(seen).toEqual([true, false]);
  });

  test('push-to-talk without a key sends continuously', async () => {
    livekit({ microphoneActivationMode: 'push-to-talk', microphonePushToTalkKey: '' });
    const track = await attached();
    expect(track.isMuted).toBe(false);
  });

  test('voice activity: muted until speech, muted again when it ends; a detector that fails opens it', async () => {
    const track = await attached();
    await vi.waitFor(() => expect(detector.onSpeech).not.toBeNull());
    await vi.waitFor(() => expect(track.isMuted).toBe(true));
    detector.onSpeech!(true);
    await vi.waitFor(() => expect(track.isMuted).toBe(false));
    detector.onSpeech!(false);
    await vi.waitFor(() => expect(track.isMuted).toBe(true));

    adapter.detach();
    room = new FakeRoom();
    detector.fail = true;
    const open = await attached();
    await vi.waitFor(() => expect(console.error).toHaveBeenCalledWith('[LiveKitAudioAdapter] Failed to initialize Silero VAD:', expect.any(Error)));
    expect(open.isMuted).toBe(false);
  });

  test('a new sensitivity while the user talks keeps the gate open', async () => {
    const track = await attached();
    await vi.waitFor(() => expect(track.isMuted).toBe(true));
    detector.onSpeech!(true);
    await vi.waitFor(() => expect(track.isMuted).toBe(false));
    for (const threshold of [0.5, 0.3]) livekit({ microphoneThreshold: threshold });
    livekit({ microphoneVadEnabled: true });
    await new Promise((settled) => setTimeout(settled, 20));
    expect(track.isMuted).toBe(false);
    // Switched off and on again, the detector starts anew and the gate waits for speech.
    livekit({ microphoneVadEnabled: false });
    livekit({ microphoneVadEnabled: true });
    await vi.waitFor(() => expect(track.isMuted).toBe(true));
  });

  test.each([
    ['the detector switched off', { microphoneVadEnabled: false }],
    ['push-to-talk', { microphoneActivationMode: 'push-to-talk', microphonePushToTalkKey: 'KeyV' }],
  ] as const)('with %s no detector is made; the gate asking for one makes it, and letting go of it drops it', async (_, without) => {
    livekit(without);
    const track = await attached();
    await new Promise((settled) => setTimeout(settled, 20));
    expect(detector.created).toBe(0);
    livekit({ microphoneVadEnabled: true, microphoneActivationMode: 'voice' });
    await vi.waitFor(() => expect(detector.created).toBe(1));
    await vi.waitFor(() => expect(track.isMuted).toBe(true));
    livekit(without);
    await vi.waitFor(() => expect(detector.destroyed).toBe(1));
    expect(detector.created).toBe(1);
  });

  test('the group-voice gate silences the SDK track too', async () => {
    livekit({ microphoneVadEnabled: false });
    const track = await attached();
    act(() => setPrimaryMicGate(true));
    await vi.waitFor(() => expect(track.isMuted).toBe(true));
    act(() => setPrimaryMicGate(false));
    await vi.waitFor(() => expect(track.isMuted).toBe(false));
  });

  test('switching the microphone setting off unpublishes and stops the track', async () => {
    await attached();
    room.calls.length = 0;
    settings().setLivekitMicrophoneEnabled(false);
    await adapter.whenMicSettled();
    expect(room.calls).toEqual(['unpublish+stop']);
    expect(room.micTrack).toBeUndefined();
  });
});

describe('a missing microphone', () => {
  test('the default one stands in for this session; the saved choice stays and is tried again when devices change', async () => {
    const asked: unknown[] = [];
    Object.defineProperty(navigator, 'mediaDevices', {
      configurable: true,
      value: {
        getUserMedia: async ({ audio }: { audio: MediaTrackConstraints }) => {
          asked.push(audio.deviceId);
          if (audio.deviceId !== 'default') throw new DOMException('unplugged', 'NotFoundError');
          return { getTracks: () => [], getAudioTracks: () => [] };
        },
      },
    });
    livekit({ microphoneInputDeviceId: 'usb-headset' });
    adapter.attach(room as unknown as Room);
    await adapter.whenMicSettled();
    expect(asked).toEqual([{ exact: 'usb-headset' }, 'default']);
    expect(settings().settings.livekit.microphoneInputDeviceId).toBe('usb-headset');
    asked.length = 0;
    room.emit('mediaDevicesChanged');
    await vi.waitFor(() => expect(asked[0]).toEqual({ exact: 'usb-headset' }));
  });
});

describe('life cycle', () => {
  test('a reconnection unpublishes the track left from before it publishes again', async () => {
    await attached();
    adapter.detach();
    room.calls.length = 0;
    await attached();
    expect(room.calls.slice(0, 2)).toEqual(['unpublish+stop', 'sdk-microphone']);
  });

  test('the host attaches while the room is connected and detaches otherwise and on unmount', async () => {
    const attach = vi.spyOn(LiveKitAudioAdapter.prototype, 'attach');
    const detach = vi.spyOn(LiveKitAudioAdapter.prototype, 'detach');
    room.state = 'disconnected';
    const view = render(createElement(LiveKitAudioAdapterHost, { room: room as unknown as Room }));
    expect(attach).not.toHaveBeenCalled();
    act(() => void room.emit('connectionStateChanged', 'connected'));
    act(() => void room.emit('connectionStateChanged', 'reconnecting'));
    act(() => void room.emit('connectionStateChanged', 'connected'));
    view.unmount();
    expect([attach.mock.calls.length, detach.mock.calls.length]).toEqual([2, 3]);
    expect(room.listenerCount('connectionStateChanged')).toBe(0);
  });

  test('join and leave sounds skip relay participants; leaving drops a default stored volume', async () => {
    const played: string[] = [];
    vi.spyOn(HTMLMediaElement.prototype, 'play').mockImplementation(async function (this: HTMLMediaElement) {
      played.push(this.src.split('/').pop()!);
    });
    useUserSettingsStore.setState((state) => {
      state.settings.livekit.participantVolumes = { alice: 1, bob: 1.5 };
    });
    await attached();
    room.emit('participantConnected', { identity: 'relay-9' });
    room.emit('participantConnected', { identity: 'alice', metadata: '{not json' });
    room.emit('participantDisconnected', { identity: 'carol', metadata: '{"relay_origin":true}' });
    room.emit('participantDisconnected', { identity: 'alice' });
    room.emit('participantDisconnected', { identity: 'bob' });
    await vi.waitFor(() => expect(played).toHaveLength(3));
    expect(played.map((file) => file.split(/[-.]/)[0])).toEqual(['join_vorn', 'leave_vorn', 'leave_vorn']);
    expect(settings().settings.livekit.participantVolumes).toEqual({ bob: 1.5 });

    livekit({ speakerEnabled: false });
    room.emit('participantConnected', { identity: 'dave' });
    expect(played).toHaveLength(3);
  });
});

describe('VoiceErrorToast', () => {
  test('shows the text of the code, or the code itself, and closing clears it', async () => {
    render(createElement(VoiceErrorToast));
    act(() => settings().setLivekitWarning('InputDeviceFallback'));
    expect(screen.getByRole('status').textContent).toBe('Выбранный микрофон недоступен — включён системный по умолчанию.');
    act(() => settings().setLivekitError('Could not start audio source'));
    expect(screen.getByRole('status').textContent).toBe('Could not start audio source');
    expect(settings().livekitWarning).toBeNull();
    vi.useFakeTimers();
    act(() => settings().setLivekitError('PermissionDenied'));
    act(() => vi.advanceTimersByTime(6_000));
    vi.useRealTimers();
    expect(settings().livekitError).toBeNull();
    expect(screen.queryByRole('status')).toBeNull();
  });
});
