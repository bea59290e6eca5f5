import { describe, expect, test } from 'vitest';
import { RNNOISE_WORKLET_SOURCE } from '../../assets/rnnoise';
import { RNNOISE_SCALING_LOOPS, withIndexedScaling } from './noiseSuppression';

const occurrences = (text: string, part: string) => text.split(part).length - 1;

/** Float32 bit patterns across the whole range: subnormals, signed zeros, extremes, infinities, NaN. */
function everyKindOfSample(): Float32Array {
  const bits = new Uint32Array(20_000);
  let state = 9;
  for (let i = 0; i < bits.length; i += 1) {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    bits[i] = state;
  }
  bits.set([0, 0x8000_0000, 1, 0x807f_ffff, 0x3f80_0000, 0xbf80_0000, 0x7f7f_ffff, 0x7f80_0000, 0xff80_0000, 0x7fc0_0000]);
  return new Float32Array(bits.buffer);
}

describe('the RNNoise processor source', () => {
  test('has each scaling loop of the library once, and runs ours in their place', () => {
    const patched = withIndexedScaling(RNNOISE_WORKLET_SOURCE);
    for (const [library, indexed] of RNNOISE_SCALING_LOOPS) {
      expect(occurrences(RNNOISE_WORKLET_SOURCE, library)).toBe(1);
      expect([occurrences(patched, library), occurrences(patched, indexed)]).toEqual([0, 1]);
    }
    expect(patched.length).toBeLessThan(RNNOISE_WORKLET_SOURCE.length);
  });

  test.each(RNNOISE_SCALING_LOOPS)('%s and %s give the same bits for every kind of sample', (library, indexed) => {
    const [before, after] = [everyKindOfSample(), everyKindOfSample()];
    new Function('e', library)(before);
    new Function('e', indexed)(after);
    expect(new Uint32Array(after.buffer)).toEqual(new Uint32Array(before.buffer));
  });
});
