import { fakeBridge } from '../testing/fakeBridge';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { FakeStoreFacility } from '../testing/fakeStoreFacility';
import { currentLanguage } from '../i18n/i18n';
import { DEFAULT_USER_SETTINGS, parseUserSettings } from './userSettingsSchema';
import { startUserSettingsHydration, useUserSettingsStore, whenUserSettingsReady } from './useUserSettingsStore';

const FILE = 'user-settings.json';
const store = new FakeStoreFacility();
const saved = (userId: string) => store.files.get(FILE)?.[`user_settings_${userId}`] as ReturnType<typeof parseUserSettings> | undefined;
const saves = () => fakeBridge.callsOf('plugin:store|save').length;
const state = () => useUserSettingsStore.getState();

async function signIn(userId: string, stored?: unknown) {
  if (stored !== undefined) store.seed(FILE, { [`user_settings_${userId}`]: stored });
  await startUserSettingsHydration(userId);
}

beforeEach(() => {
  store.clear();
  store.install();
  localStorage.clear();
});

afterEach(async () => {
  vi.useRealTimers();
  vi.restoreAllMocks();
  state().reset();
  fakeBridge.reset();
});

describe('hydration', () => {
  it.each([
    ['"en"', '"en"', 'en'],
    ['missing', null, 'ru'],
    ['"de"', '"de"', 'ru'],
  ])('creates a first record with vorn_lang %s', async (_case, storedLang, language) => {
    if (storedLang !== null) localStorage.setItem('vorn_lang', storedLang);
    await signIn('7');
    expect(saved('7')?.ui.language).toBe(language);
    expect(state().settings.ui.language).toBe(language);
    expect(currentLanguage()).toBe(language);
  });

  it('loads a stored record, repaired, with the right panel laid out as wished', async () => {
    await signIn('7', { livekit: { microphoneVolume: 250.4 }, ui: { rightPanelVisible: true, colorScheme: 'light' } });
    expect(state().userId).toBe('7');
    expect(state().settings.livekit.microphoneVolume).toBe(200);
    expect(state().settings.ui.colorScheme).toBe('light');
    expect(state().rightPanelRendered).toBe(true);
    expect(saves()).toBe(0);
  });

  it('uses the defaults for a record that is not an object, and leaves it until the next change', async () => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    await signIn('7', 42);
    expect(log).toHaveBeenCalledWith('[UserSettings] failed to load settings, using defaults', expect.anything());
    expect(state().userId).toBe('7');
    expect(state().settings).toEqual(DEFAULT_USER_SETTINGS);
    expect(saved('7')).toBe(42);

    state().setCloseToTray(false);
    await vi.waitFor(() => expect(saved('7')?.ui.closeToTray).toBe(false));
  });

  it('does not install a load that finishes after sign-out', async () => {
    const pending = startUserSettingsHydration('7');
    state().reset();
    await pending;
    expect(state().userId).toBeNull();
    await expect(whenUserSettingsReady()).resolves.toBeUndefined();
  });

  it('keeps the newest of two overlapping loads', async () => {
    store.seed(FILE, { user_settings_1: { ui: { colorScheme: 'light' } }, user_settings_2: { ui: { colorScheme: 'dark' } } });
    const first = startUserSettingsHydration('1');
    const second = startUserSettingsHydration('2');
    await Promise.all([first, second]);
    expect(state().userId).toBe('2');
    expect(state().settings.ui.colorScheme).toBe('dark');
  });
});

describe('saving', () => {
  it('keeps changes in memory while nobody is signed in', async () => {
    state().setColorScheme('light');
    expect(state().settings.ui.colorScheme).toBe('light');
    expect(saves()).toBe(0);
  });

  it('writes the mobile panel only with the next saved change', async () => {
    await signIn('7', {});
    state().setMobilePanelState('main');
    await Promise.resolve();
    expect(saves()).toBe(0);
    state().setColorScheme('light');
    await vi.waitFor(() => expect(saved('7')?.ui).toMatchObject({ mobilePanelState: 'main', colorScheme: 'light' }));
  });

  it('saves a burst of last-path changes once, a second after the last', async () => {
    await signIn('7', {});
    vi.useFakeTimers();
    state().setLastServerPath('s1', 'c1');
    vi.advanceTimersByTime(600);
    state().setLastServerPath('s1', 'c2');
    vi.advanceTimersByTime(600);
    state().setLastServerPath('s2', 'c3/r1');
    vi.advanceTimersByTime(999);
    expect(saves()).toBe(0);
    vi.advanceTimersByTime(1);
    await vi.waitFor(() => expect(saves()).toBe(1));
    expect(saved('7')?.ui).toMatchObject({ lastServerId: 's2', lastPathByServer: { s1: 'c2', s2: 'c3/r1' } });
  });

  it('does not save an unchanged last path, nor a delayed one after sign-out', async () => {
    await signIn('7', { ui: { lastServerId: 's1', lastPathByServer: { s1: 'c1' } } });
    vi.useFakeTimers();
    state().setLastServerPath('s1', 'c1');
    vi.advanceTimersByTime(1000);
    state().setLastServerPath('s1', 'c2');
    state().reset();
    vi.advanceTimersByTime(1000);
    await Promise.resolve();
    expect(saves()).toBe(0);
  });
});

describe('operations', () => {
  beforeEach(() => signIn('7', {}));

  it('moves a recent emoji to the front without a duplicate, and leaves the first one alone', async () => {
    state().pushRecentEmoji('c');
    state().pushRecentEmoji('b');
    state().pushRecentEmoji('a');
    state().pushRecentEmoji('c');
    expect(state().settings.ui.recentEmojis).toEqual(['c', 'a', 'b']);
    await vi.waitFor(() => expect(saves()).toBe(4));
    const before = state().settings;
    state().pushRecentEmoji('c');
    expect(state().settings).toBe(before);
    expect(saves()).toBe(4);
  });

  it('keeps at most 16 recent emoji', () => {
    for (let i = 0; i < 20; i++) state().pushRecentEmoji(`e${i}`);
    expect(state().settings.ui.recentEmojis).toHaveLength(16);
    expect(state().settings.ui.recentEmojis[0]).toBe('e19');
  });

  it.each([
    [1.5, { p: 1.5 }],
    [1, {}],
  ])('removeParticipantVolume at factor %s', (factor, remaining) => {
    state().setParticipantVolume('p', factor);
    state().removeParticipantVolume('p');
    expect(state().settings.livekit.participantVolumes).toEqual(remaining);
  });

  it('clamps and normalises what the setters receive', () => {
    const s = state();
    s.setLivekitMicrophoneVolume(250.4);
    s.setLivekitSpeakerVolume(55.5);
    s.setLivekitMicrophoneThreshold(-1);
    s.setParticipantVolume('p', 2.5);
    s.setGlobalVoiceVolume('srv', 140);
    s.setLivekitMicrophoneNoiseSuppression('max');
    s.setLivekitMicrophoneInputDeviceId('');
    expect(state().settings.livekit).toMatchObject({
      microphoneVolume: 200,
      speakerVolume: 56,
      microphoneThreshold: 0,
      participantVolumes: { p: 2 },
      globalVoiceVolume: { srv: 100 },
      microphoneNoiseSuppression: 'rnnoise',
      microphoneInputDeviceId: 'default',
    });
  });

  it('resets the microphone fields but not the voice hotkeys', () => {
    state().setLivekitMicrophoneVolume(20);
    state().setLivekitMicrophoneActivationMode('push-to-talk');
    state().setGlobalVoiceHotkey('KeyG');
    state().setLivekitSpeakerVolume(10);
    state().resetMicrophoneSettings();
    expect(state().settings.livekit).toMatchObject({
      microphoneVolume: 100,
      microphoneActivationMode: 'voice',
      globalVoiceHotkey: 'KeyG',
      speakerVolume: 10,
    });
  });

  it('keeps collapsed voice spoilers as true entries only', () => {
    state().setChannelsCollapsed(['a', 'b', 'global-voice:1'], true);
    state().setVoiceSpoilerCollapsed('b', false);
    expect(state().settings.ui.collapsedVoiceSpoilers).toEqual({ a: true, 'global-voice:1': true });
  });

  it('shows at most one of a voice error and a voice warning', () => {
    state().setLivekitError('NotFound');
    state().setLivekitWarning('InputDeviceFallback');
    expect([state().livekitError, state().livekitWarning]).toEqual([null, 'InputDeviceFallback']);
    state().setLivekitError('DeviceInUse');
    expect([state().livekitError, state().livekitWarning]).toEqual(['DeviceInUse', null]);
  });

  it('toggles a participant mute, an absent entry counting as not muted', () => {
    state().toggleParticipantMuted('p');
    expect(state().settings.livekit.participantMuted).toEqual({ p: true });
    state().toggleParticipantMuted('p');
    expect(state().settings.livekit.participantMuted).toEqual({ p: false });
  });

  it('notifies a selector subscription only when the selected value changes', () => {
    const listener = vi.fn();
    const unsubscribe = useUserSettingsStore.subscribe((s) => s.settings.livekit.microphoneEnabled, listener);
    state().setLivekitSpeakerVolume(30);
    state().setLivekitMicrophoneEnabled(false);
    unsubscribe();
    expect(listener).toHaveBeenCalledTimes(1);
    expect(listener).toHaveBeenCalledWith(false, true);
  });

  it('replaces only the changed group', () => {
    const before = state().settings;
    state().setShowDmToast(false);
    expect(state().settings.notifications).not.toBe(before.notifications);
    expect(state().settings.livekit).toBe(before.livekit);
  });

  it('switches the interface language with the setting', async () => {
    state().setLanguage('en');
    await vi.waitFor(() => expect(currentLanguage()).toBe('en'));
    await vi.waitFor(() => expect(saved('7')?.ui.language).toBe('en'));
  });
});
