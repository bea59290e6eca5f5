import { describe, expect, it } from 'vitest';
import { DEFAULT_USER_SETTINGS, parseUserSettings } from './userSettingsSchema';

const livekit = (fields: Record<string, unknown>) => ({ livekit: fields });
const ui = (fields: Record<string, unknown>) => ({ ui: fields });

describe('parseUserSettings', () => {
  it.each([
    ['microphoneVolume above the range', livekit({ microphoneVolume: 250.4 }), 'livekit', 'microphoneVolume', 200],
    ['microphoneVolume below the range', livekit({ microphoneVolume: -3 }), 'livekit', 'microphoneVolume', 0],
    ['microphoneVolume as text', livekit({ microphoneVolume: 'loud' }), 'livekit', 'microphoneVolume', 100],
    ['speakerVolume rounded', livekit({ speakerVolume: 55.5 }), 'livekit', 'speakerVolume', 56],
    ['microphoneThreshold clamped, not rounded', livekit({ microphoneThreshold: 1.7 }), 'livekit', 'microphoneThreshold', 1],
    ['microphoneThreshold kept', livekit({ microphoneThreshold: 0.25 }), 'livekit', 'microphoneThreshold', 0.25],
    ['an empty device id', livekit({ microphoneInputDeviceId: '' }), 'livekit', 'microphoneInputDeviceId', 'default'],
    ['an unknown noise mode', livekit({ microphoneNoiseSuppression: 'max' }), 'livekit', 'microphoneNoiseSuppression', 'rnnoise'],
    ['one bad entry empties the map', livekit({ participantVolumes: { a: 1.2, b: 'x' } }), 'livekit', 'participantVolumes', {}],
    ['map values clamped', livekit({ participantVolumes: { a: 3, b: 0.5 } }), 'livekit', 'participantVolumes', { a: 2, b: 0.5 }],
    ['server volumes rounded and clamped', livekit({ globalVoiceVolume: { s: 120, t: 33.4 } }), 'livekit', 'globalVoiceVolume', { s: 100, t: 33 }],
    ['a mute map with a number', livekit({ participantMuted: { a: true, b: 1 } }), 'livekit', 'participantMuted', {}],
    ['recentEmojis cut to 16', ui({ recentEmojis: Array.from({ length: 20 }, (_, i) => `e${i}`) }), 'ui', 'recentEmojis', Array.from({ length: 16 }, (_, i) => `e${i}`)],
    ['recentEmojis with an empty text', ui({ recentEmojis: ['😀', ''] }), 'ui', 'recentEmojis', []],
    ['an unknown language', ui({ language: 'de' }), 'ui', 'language', 'ru'],
    ['lastServerId empty', ui({ lastServerId: '' }), 'ui', 'lastServerId', null],
    ['lastServerId kept', ui({ lastServerId: '42' }), 'ui', 'lastServerId', '42'],
    ['a last path that is empty', ui({ lastPathByServer: { s: '' } }), 'ui', 'lastPathByServer', {}],
  ])('%s', (_case, stored, group, field, expected) => {
    const settings = parseUserSettings(stored) as unknown as Record<string, Record<string, unknown>>;
    expect(settings[group]![field]).toEqual(expected);
  });

  it('keeps the other groups when one group is not an object', () => {
    const settings = parseUserSettings({ ui: 'broken', livekit: { speakerVolume: 40 }, notifications: { showDmToast: false } });
    expect(settings.ui).toEqual(DEFAULT_USER_SETTINGS.ui);
    expect(settings.livekit.speakerVolume).toBe(40);
    expect(settings.notifications.showDmToast).toBe(false);
  });

  it('keeps the valid fields of a group beside a repaired one, and drops unknown keys', () => {
    const settings = parseUserSettings({ livekit: { speakerVolume: 'x', soundJoinEnabled: false, legacy: 1 }, extra: true });
    expect(settings.livekit.speakerVolume).toBe(100);
    expect(settings.livekit.soundJoinEnabled).toBe(false);
    expect(settings.livekit).not.toHaveProperty('legacy');
    expect(settings).not.toHaveProperty('extra');
  });

  it.each([undefined, null])('gives the defaults for a missing value (%s)', (stored) => {
    expect(parseUserSettings(stored)).toEqual(DEFAULT_USER_SETTINGS);
  });

  it.each([5, 'settings', [], true])('rejects a stored value that is not an object (%j)', (stored) => {
    expect(() => parseUserSettings(stored)).toThrow();
  });
});
