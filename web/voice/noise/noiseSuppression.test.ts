import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { describe, expect, test, vi } from 'vitest';
import { RNNOISE_WORKLET_SOURCE } from '../../assets/rnnoise';
import {
  RNNOISE_END_MESSAGE,
  RNNOISE_PROCESSOR_NAME,
  RNNOISE_SCALING_LOOPS,
  rnnoiseWorkletModuleSource,
  withIndexedScaling,
} from './noiseSuppression';
import { runWorkletModule, type WorkletProcessor } from './testing/workletScope';

const RNNOISE_WASM = readFileSync(resolve(__dirname, '../../../node_modules/@sapphi-red/web-noise-suppressor/dist/rnnoise.wasm'));
const QUANTUM = 128;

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

/** Seeded noise, a render quantum at a time. */
function noiseQuanta(): () => Float32Array {
  let state = 5;
  return () =>
    Float32Array.from({ length: QUANTUM }, () => {
      state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
      return (state / 2 ** 32 - 0.5) * 0.4;
    });
}

/** The processor as the node makes it, in a worklet scope of its own, with its wasm not yet loaded. */
function rnnoiseProcessor(): WorkletProcessor {
  const Processor = runWorkletModule(rnnoiseWorkletModuleSource(), 48_000).get(RNNOISE_PROCESSOR_NAME)!;
  const wasmBinary = RNNOISE_WASM.buffer.slice(RNNOISE_WASM.byteOffset, RNNOISE_WASM.byteOffset + RNNOISE_WASM.byteLength);
  return new Processor({ processorOptions: { maxChannels: 1, wasmBinary } });
}

/** One render quantum of noise; answers whether the processor stays alive, and its output. */
function render(processor: WorkletProcessor, input: Float32Array, awake: boolean): { alive: boolean; output: Float32Array } {
  const output = new Float32Array(QUANTUM);
  const alive = processor.process([[input]], [[output]], { awake: Float32Array.of(awake ? 1 : 0) });
  return { alive, output };
}

/** Renders noise until the processor reports ready (its wasm loads meanwhile). */
async function readyProcessor(noise: () => Float32Array): Promise<WorkletProcessor> {
  const processor = rnnoiseProcessor();
  await vi.waitFor(
    () => {
      render(processor, noise(), true);
      expect(processor.port.posted.map(({ data }) => data)).toContainEqual({ type: 'ready' });
    },
    { timeout: 20_000, interval: 1 },
  );
  return processor;
}

const isSilent = (samples: Float32Array) => samples.every((sample) => sample === 0);

describe('the RNNoise processor in a worklet scope', () => {
  test('asleep it outputs silence and stays alive; awake again it sounds with the very next quantum', async () => {
    const noise = noiseQuanta();
    const processor = await readyProcessor(noise);
    // Past the model's latency, so that what it outputs is the cleaned noise.
    for (let i = 0; i < 40; i += 1) render(processor, noise(), true);
    expect(isSilent(render(processor, noise(), true).output)).toBe(false);
    for (let i = 0; i < 20; i += 1) {
      const { alive, output } = render(processor, noise(), false);
      expect([alive, isSilent(output)]).toEqual([true, true]);
    }
    const woken = render(processor, noise(), true);
    expect([woken.alive, isSilent(woken.output)]).toEqual([true, false]);
  });

  test.each([
    ['warming up', false, true],
    ['awake', true, true],
    ['asleep', true, false],
  ])('%s, it ends on the end message and the library frees its state', async (_state, ready, awake) => {
    const noise = noiseQuanta();
    const processor = ready ? await readyProcessor(noise) : rnnoiseProcessor();
    expect(render(processor, noise(), awake).alive).toBe(true);
    processor.port.deliver(RNNOISE_END_MESSAGE);
    const { alive, output } = render(processor, noise(), awake);
    expect([alive, isSilent(output), processor.port.listening]).toEqual([false, true, false]);
    // The library's own fields: its destroy() ran, which freed the denoise state in the wasm heap.
    expect(processor).toMatchObject({ destroyed: true, processor: undefined });
  });
});
