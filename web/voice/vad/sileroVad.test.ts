// @vitest-environment node
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { performance } from 'node:perf_hooks';
import { FrameProcessor, Message } from '@ricky0123/vad-web';
import type { FrameProcessorEvent } from '@ricky0123/vad-web/dist/frame-processor';
import { SileroLegacy, type Model } from '@ricky0123/vad-web/dist/models';
import * as ort from 'onnxruntime-web';
import { beforeAll, describe, expect, test } from 'vitest';
import { readOnnxModel } from './onnxModelReader';
import { SILERO_FRAME_SAMPLES, SileroVad } from './sileroVad';
import { SpeechTracker } from './speechTracker';
import { VAD_FRAME_MS } from './vadDetector';
import { VAD_REDEMPTION_MS, vadThresholds } from './vadGate';

const VAD_DIST = resolve(__dirname, '../../../node_modules/@ricky0123/vad-web/dist');
const LEGACY_MODEL = readFileSync(join(VAD_DIST, 'silero_vad_legacy.onnx'));
const RATE = 16000;

/** Seeded uniform noise in [-amplitude, amplitude]. */
function whiteNoise(samples: number, amplitude: number, seed: number): Float32Array {
  let state = seed;
  return Float32Array.from({ length: samples }, () => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return (state / 2 ** 32 * 2 - 1) * amplitude;
  });
}

/** Spoken English at 16 kHz, as 32-bit float samples. */
function speech(text: string): Float32Array {
  const folder = mkdtempSync(join(tmpdir(), 'silero-vad-'));
  try {
    const wav = join(folder, 'speech.wav');
    const raw = join(folder, 'speech.f32');
    execFileSync('espeak-ng', ['-v', 'en', '-s', '150', '-w', wav, text]);
    execFileSync('sox', [wav, '-r', String(RATE), '-c', '1', '-e', 'floating-point', '-b', '32', '-t', 'raw', raw]);
    const bytes = readFileSync(raw);
    return new Float32Array(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

function withNoise(signal: Float32Array, amplitude: number): Float32Array {
  const noise = whiteNoise(signal.length, amplitude, 2);
  return signal.map((sample, i) => sample + noise[i]);
}

function concat(parts: Float32Array[]): Float32Array {
  const all = new Float32Array(parts.reduce((length, part) => length + part.length, 0));
  let offset = 0;
  for (const part of parts) {
    all.set(part, offset);
    offset += part.length;
  }
  return all;
}

function frames(signal: Float32Array): Float32Array[] {
  const count = Math.floor(signal.length / SILERO_FRAME_SAMPLES);
  return Array.from({ length: count }, (_, i) => signal.slice(i * SILERO_FRAME_SAMPLES, (i + 1) * SILERO_FRAME_SAMPLES));
}

describe('legacy Silero model file', () => {
  test('reads the graph the detector is written for: inputs, outputs, weights and the If branches', () => {
    const { graph } = readOnnxModel(LEGACY_MODEL);
    expect(graph.inputs.map(({ name, elementType, shape }) => [name, elementType, shape])).toEqual([
      ['input', 1, [null, null]],
      ['sr', 7, []],
      ['h', 1, [2, null, 64]],
      ['c', 1, [2, null, 64]],
    ]);
    expect(graph.outputs.map(({ name }) => name)).toEqual(['output', 'hn', 'cn']);
    expect(graph.initializers.get('onnx::Equal_124')?.data).toEqual([16000]);
    const opTypes = new Set<string>();
    const negativeAxes: number[] = [];
    const visit = (nodes: typeof graph.nodes) => {
      for (const node of nodes) {
        opTypes.add(node.opType);
        for (const attribute of node.attributes.values()) {
          if (attribute.kind === 'graph') visit(attribute.value.nodes);
          if (attribute.kind === 'ints') negativeAxes.push(...attribute.value.filter((value) => value < 0));
        }
      }
    };
    visit(graph.nodes);
    expect([...opTypes].sort()).toEqual([
      'Add', 'Cast', 'Concat', 'ConstantOfShape', 'Conv', 'Equal', 'Gather', 'Identity', 'If', 'LSTM', 'Log', 'Mul',
      'Neg', 'Pad', 'Pow', 'ReduceMean', 'Relu', 'Reshape', 'Shape', 'Sigmoid', 'Slice', 'Sqrt', 'Squeeze',
      'Transpose', 'Unsqueeze',
    ]);
    // ReduceMean over axes=[-1]: a ten-byte varint.
    expect(negativeAxes).toContain(-1);
  });

  test.each([
    ['a cut-off file', () => readOnnxModel(LEGACY_MODEL.subarray(0, 100_000))],
    ['the newer Silero model', () => SileroVad.fromOnnx(readFileSync(join(VAD_DIST, 'silero_vad_v5.onnx')))],
  ])('refuses %s', (_, load) => {
    expect(load).toThrow();
  });
});

/** The detector library's speech starts and ends over the frames, on its model and frame processor. */
async function libraryEvents(model: Model, recording: Float32Array[]): Promise<string[]> {
  const processor = new FrameProcessor(model.process, model.reset_state, {
    ...vadThresholds(0.5),
    redemptionMs: VAD_REDEMPTION_MS,
    preSpeechPadMs: 300,
    minSpeechMs: 0,
    submitUserSpeechOnPause: false,
  }, (SILERO_FRAME_SAMPLES / RATE) * 1000);
  processor.resume();
  const events: string[] = [];
  for (const [index, frame] of recording.entries()) {
    await processor.process(frame, (event: FrameProcessorEvent) => {
      if (event.msg === Message.SpeechStart || event.msg === Message.SpeechEnd) events.push(`${event.msg === Message.SpeechStart ? 'start' : 'end'} at ${index}`);
    });
  }
  return events;
}

/** Our detector's speech starts and ends over the same frames. */
function ourEvents(recording: Float32Array[]): string[] {
  const vad = SileroVad.fromOnnx(LEGACY_MODEL);
  const tracker = new SpeechTracker(vadThresholds(0.5), VAD_FRAME_MS);
  const events: string[] = [];
  for (const [index, frame] of recording.entries()) {
    const speaking = tracker.next(vad.speechProbability(frame));
    if (speaking !== null) events.push(`${speaking ? 'start' : 'end'} at ${index}`);
  }
  return events;
}

describe('Silero voice-activity model in TypeScript', () => {
  // The detector library's own model class, on ONNX Runtime.
  let reference: Model;
  let recording: Float32Array[];

  beforeAll(async () => {
    ort.env.wasm.wasmPaths = resolve(__dirname, '../../../node_modules/onnxruntime-web/dist') + '/';
    ort.env.wasm.numThreads = 1;
    ort.env.logLevel = 'error';
    reference = await SileroLegacy.new(ort, async () => LEGACY_MODEL.buffer.slice(LEGACY_MODEL.byteOffset, LEGACY_MODEL.byteOffset + LEGACY_MODEL.byteLength));
    recording = frames(concat([
      new Float32Array(RATE / 2),
      speech('The quick brown fox jumps over the lazy dog.'),
      whiteNoise(RATE, 0.1, 1),
      withNoise(speech('Voice activity is measured ten times a second.'), 0.02),
      new Float32Array(RATE / 2),
    ]));
  });

  test('gives ONNX Runtime\'s probabilities over speech, silence and noise, state carried frame to frame', async () => {
    const vad = SileroVad.fromOnnx(LEGACY_MODEL);
    reference.reset_state();
    const ours: number[] = [];
    const theirs: number[] = [];
    let ourMs = 0;
    let theirMs = 0;
    for (const frame of recording) {
      let started = performance.now();
      theirs.push((await reference.process(frame)).isSpeech);
      theirMs += performance.now() - started;
      started = performance.now();
      ours.push(vad.speechProbability(frame));
      ourMs += performance.now() - started;
    }
    const maxDifference = Math.max(...ours.map((probability, i) => Math.abs(probability - theirs[i])));
    console.log(
      `Silero VAD over ${recording.length} frames: max |difference| ${maxDifference.toExponential(2)};` +
        ` ${(ourMs / recording.length).toFixed(3)} ms a frame here, ${(theirMs / recording.length).toFixed(3)} ms in ONNX Runtime`,
    );
    expect(maxDifference).toBeLessThan(1e-4);
    // The recording exercises both ends of the scale, not one steady value.
    expect(Math.max(...theirs)).toBeGreaterThan(0.9);
    expect(Math.min(...theirs)).toBeLessThan(0.1);
  });

  // A clean tone leaves most bins of ONNX Runtime's 32-bit transform at its rounding noise,
  // which the model's logarithm of magnitudes magnifies; the double-precision FFT here has none.
  test.each([
    ['digital silence', new Float32Array(SILERO_FRAME_SAMPLES), 1e-4],
    ['white noise', whiteNoise(SILERO_FRAME_SAMPLES, 0.3, 3), 1e-4],
    ['full-scale noise', whiteNoise(SILERO_FRAME_SAMPLES, 1, 4), 1e-4],
    // 25 transform steps: the last one has no partner to share its transform with.
    ['noise over an odd number of steps', whiteNoise(SILERO_FRAME_SAMPLES + 64, 0.3, 5), 1e-4],
    ['a 1 kHz tone', Float32Array.from({ length: SILERO_FRAME_SAMPLES }, (_, i) => 0.5 * Math.sin((2 * Math.PI * 1000 * i) / RATE)), 1e-3],
  ])('%s from a fresh state gives ONNX Runtime\'s probability', async (_, frame, tolerance) => {
    reference.reset_state();
    const probability = SileroVad.fromOnnx(LEGACY_MODEL).speechProbability(frame);
    expect(Math.abs(probability - (await reference.process(frame)).isSpeech)).toBeLessThan(tolerance);
  });

  test('finds the speech starts and ends the library found with its model and frame processor', async () => {
    reference.reset_state();
    const expected = await libraryEvents(reference, recording);
    expect(expected.map((event) => event.split(' ')[0])).toEqual(expect.arrayContaining(['start', 'end']));
    expect(ourEvents(recording)).toEqual(expected);
  });
});
