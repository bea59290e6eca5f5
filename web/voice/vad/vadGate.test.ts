import { describe, expect, test, vi } from 'vitest';
import type { MicVAD } from '@ricky0123/vad-web';
import { destroyVadDetector, serializeVadFrames } from './vadDetector';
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

describe('detector handling', () => {
  test('frames run one at a time, a failed one does not block the next, and each caller gets its own result', async () => {
    const order: string[] = [];
    const releases: Array<() => void> = [];
    const detector = {
      frameProcessor: {
        process(frame: string) {
          order.push(`start ${frame}`);
          return new Promise<string>((resolve, reject) =>
            releases.push(() => {
              order.push(`end ${frame}`);
              if (frame === 'bad') reject(new Error('bad frame'));
              else resolve(`done ${frame}`);
            }),
          );
        },
      },
    };
    serializeVadFrames(detector);
    const process = detector.frameProcessor.process as (frame: string) => Promise<string>;
    const results = [process('a'), process('bad'), process('c')].map((call) => call.catch((error: Error) => error.message));
    for (let i = 0; i < 3; i += 1) {
      await vi.waitFor(() => expect(releases).toHaveLength(i + 1));
      releases[i]();
    }
    expect(await Promise.all(results)).toEqual(['done a', 'bad frame', 'done c']);
    expect(order).toEqual(['start a', 'end a', 'start bad', 'end bad', 'start c', 'end c']);
  });

  test('a detector without a frame processor is left alone with a warning', () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const detector = {};
    serializeVadFrames(detector);
    expect(detector).toEqual({});
    expect(warn).toHaveBeenCalledWith('[LiveKitAudioAdapter] VAD: frameProcessor.process не найден, кадры не сериализованы');
    warn.mockRestore();
  });

  test('destroying a detector that never started still releases its model', async () => {
    const release = vi.fn(async () => undefined);
    const neverStarted = {
      model: { release },
      destroy: async () => {
        throw new Error('audio instances not initialized');
      },
    } as unknown as MicVAD;
    await expect(destroyVadDetector(neverStarted)).resolves.toBeUndefined();
    expect(release).toHaveBeenCalledOnce();
  });
});
