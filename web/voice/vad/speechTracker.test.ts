import { FrameProcessor, Message } from '@ricky0123/vad-web';
import type { FrameProcessorEvent } from '@ricky0123/vad-web/dist/frame-processor';
import { describe, expect, test } from 'vitest';
import { SpeechTracker } from './speechTracker';
import { VAD_FRAME_MS } from './vadDetector';
import { VAD_REDEMPTION_MS, vadThresholds } from './vadGate';

/** A threshold change before the frame at the index. */
type Retune = Record<number, number>;

/** The library's frame processor, as the detector used to be set up, over the probabilities. */
async function libraryEvents(probabilities: number[], threshold: number, retune: Retune = {}): Promise<string[]> {
  let frame = 0;
  const model = async () => ({ isSpeech: probabilities[frame], notSpeech: 1 - probabilities[frame] });
  const processor = new FrameProcessor(model, () => undefined, {
    ...vadThresholds(threshold),
    redemptionMs: VAD_REDEMPTION_MS,
    preSpeechPadMs: 300,
    minSpeechMs: 0,
    submitUserSpeechOnPause: false,
  }, VAD_FRAME_MS);
  processor.resume();
  const events: string[] = [];
  for (frame = 0; frame < probabilities.length; frame += 1) {
    if (frame in retune) processor.setOptions(vadThresholds(retune[frame]));
    await processor.process(new Float32Array(1), (event: FrameProcessorEvent) => {
      if (event.msg === Message.SpeechStart) events.push(`start at ${frame}`);
      else if (event.msg === Message.SpeechEnd) events.push(`end at ${frame}`);
      else if (event.msg === Message.VADMisfire) events.push(`misfire at ${frame}`);
    });
  }
  return events;
}

function ourEvents(probabilities: number[], threshold: number, retune: Retune = {}): string[] {
  const tracker = new SpeechTracker(vadThresholds(threshold), VAD_FRAME_MS);
  const events: string[] = [];
  probabilities.forEach((probability, frame) => {
    if (frame in retune) tracker.setThresholds(vadThresholds(retune[frame]));
    const speaking = tracker.next(probability);
    if (speaking !== null) events.push(`${speaking ? 'start' : 'end'} at ${frame}`);
  });
  return events;
}

/** Seeded probabilities that stay on one side for a while, as the model's do. */
function wandering(length: number, seed: number): number[] {
  let state = seed;
  const random = () => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state / 2 ** 32;
  };
  let level = random();
  return Array.from({ length }, () => {
    if (random() < 0.2) level = random();
    return Math.min(1, Math.max(0, level + (random() - 0.5) * 0.2));
  });
}

const quiet = (frames: number) => Array<number>(frames).fill(0.05);

describe('speech starts and ends', () => {
  test.each([
    ['speech, then exactly enough quiet frames to end it', [0.9, 0.9, ...quiet(4), 0.9], 0.6, {}, ['start at 0', 'end at 5', 'start at 6']],
    ['one quiet frame too few, so speech goes on', [0.9, ...quiet(3), 0.9, ...quiet(3)], 0.6, {}, ['start at 0']],
    ['probabilities exactly at the thresholds', [0.6, 0.45, 0.45, 0.45, 0.45, 0.44, 0.44, 0.44, 0.44], 0.6, {}, ['start at 0', 'end at 8']],
    ['frames between the thresholds neither keep nor end speech', [0.9, 0.1, 0.5, 0.5, 0.1, 0.5, 0.1, 0.1], 0.6, {}, ['start at 0', 'end at 7']],
    ['a speech frame starts the redemption over', [0.9, ...quiet(3), 0.7, ...quiet(3), 0.05], 0.6, {}, ['start at 0', 'end at 8']],
    ['the most sensitive setting never hears quiet', [0, 0.01, 0, 0, 0, 0], 0, {}, ['start at 0']],
    ['the least sensitive setting needs certainty', [0.99, 1, 0.8, 0.8, 0.8, 0.8], 1, {}, ['start at 1', 'end at 5']],
    ['a lower threshold set while quiet', [0.5, 0.5, 0.2, 0.2, 0.2, 0.2], 0.6, { 1: 0.4 }, ['start at 1', 'end at 5']],
    ['a higher threshold set while speaking', [0.9, 0.9, 0.8, 0.6, 0.6, 0.6, 0.6], 0.6, { 2: 0.9 }, ['start at 0', 'end at 6']],
  ] as const)('%s, as the library decided', async (_, probabilities, threshold, retune, expected) => {
    expect(await libraryEvents([...probabilities], threshold, retune)).toEqual(expected);
    expect(ourEvents([...probabilities], threshold, retune)).toEqual(expected);
  });

  test.each([0.25, 0.35, 0.5, 0.6, 0.85])('long wandering sequences at threshold %s decide as the library did', async (threshold) => {
    for (const seed of [1, 2, 3]) {
      const probabilities = wandering(3000, seed);
      const expected = await libraryEvents(probabilities, threshold, { 1000: Math.min(1, threshold + 0.1), 2000: threshold });
      expect(expected.length).toBeGreaterThan(4);
      expect(ourEvents(probabilities, threshold, { 1000: Math.min(1, threshold + 0.1), 2000: threshold })).toEqual(expected);
    }
  });
});
