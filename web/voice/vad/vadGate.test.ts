import { describe, expect, test } from 'vitest';
import { vadDelaySeconds, vadGateActive, vadSensitivityPercent, vadThresholds } from './vadGate';

describe('voice-activity gate rules', () => {
  test.each([
    [0.6, 0.6, 0.45],
    [0.1, 0.1, 0],
    [1.4, 1, 0.85],
    [-0.2, 0, 0],
  ])('threshold %s -> positive %s, negative %s', (threshold, positive, negative) => {
    const result = vadThresholds(threshold);
    expect(result.positiveSpeechThreshold).toBeCloseTo(positive, 10);
    expect(result.negativeSpeechThreshold).toBeCloseTo(negative, 10);
  });

  test.each([
    [true, 'voice', true],
    [false, 'voice', false],
    [true, 'push-to-talk', false],
  ] as const)('enabled %s in mode %s: active %s', (enabled, mode, active) => {
    expect(vadGateActive({ microphoneVadEnabled: enabled, microphoneActivationMode: mode })).toBe(active);
  });

  test.each([
    [false, false, 0],
    [false, true, 0],
    [true, false, 0.25],
    [true, true, 0.25 - 640 / 48_000],
  ])('gate active %s, RNNoise wet %s -> delay %s s', (active, wet, delay) => {
    expect(vadDelaySeconds(active, wet)).toBeCloseTo(delay, 10);
  });

  test('sensitivity is the threshold upside down, in percent', () => {
    expect([vadSensitivityPercent(0.6), vadSensitivityPercent(0), vadSensitivityPercent(1)]).toEqual([40, 100, 0]);
  });
});
