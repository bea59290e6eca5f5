import { describe, expect, test } from 'vitest';
import { voiceHotkeyAccepted } from './hotkeyCollision';
import { byteRms, meterTarget, smoothLevel, waveformBars, waveformLevel } from './micLevel';

const bytes = (...values: number[]) => Uint8Array.from(values);

describe('microphone test level', () => {
  test.each([
    ['silence', bytes(128, 128, 128, 128), 0, 0],
    ['a quiet signal', bytes(144, 112, 144, 112), 0.125, 0.5],
    ['a loud signal is capped at 1', bytes(255, 0, 255, 0), 1, 1],
  ])('%s', (_, frame, rms, target) => {
    expect(byteRms(frame)).toBeCloseTo(rms, 2);
    expect(meterTarget(frame)).toBeCloseTo(target, 2);
  });

  test('the meter rises fast and falls slowly', () => {
    expect(smoothLevel(0, 1)).toBeCloseTo(0.85, 10);
    expect(smoothLevel(1, 0)).toBeCloseTo(0.88, 10);
    let shown = 1;
    for (let frame = 0; frame < 10; frame += 1) shown = smoothLevel(shown, 0);
    expect(shown).toBeCloseTo(0.88 ** 10, 10);
  });

  test('waveform levels and bars', () => {
    expect([waveformLevel(bytes(128)), waveformLevel(bytes(144, 112)), waveformLevel(bytes(255, 0))]).toEqual([0, 63, 100]);
    expect(waveformBars([0, 50, 3])).toEqual([6, 50, 6]);
    const levels = Array.from({ length: 250 }, (_, i) => (i === 124 ? 90 : 10));
    const bars = waveformBars(levels);
    expect(bars).toHaveLength(100);
    // Span 2.5: bar 49 covers levels 122 to 124.
    expect(bars[49]).toBe(90);
    expect(bars.filter((bar) => bar === 90)).toHaveLength(1);
  });
});

describe('voice hotkey collisions', () => {
  const keys = { globalVoiceHotkey: 'KeyG', groupVoiceHotkey: '', pushToTalkKey: 'KeyV' };
  test.each([
    ['the push-to-talk key as the group hotkey', 'group', 'KeyV', false],
    ['the global hotkey as the group hotkey', 'group', 'KeyG', false],
    ['a free key', 'group', 'KeyB', true],
    ['its own current key', 'global', 'KeyG', true],
    ['clearing', 'global', '', true],
  ] as const)('%s', (_, field, key, accepted) => {
    expect(voiceHotkeyAccepted(field, key, keys)).toBe(accepted);
  });
});
