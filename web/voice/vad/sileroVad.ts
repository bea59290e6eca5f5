// The legacy Silero voice-activity model computed in TypeScript: its 16 kHz graph written out
// by hand, with the weights read from the model file. Small enough for the page's main thread
// without a WebAssembly inference engine behind it.
import { Conv1d, type Conv1dOptions, type Conv1dShape } from './conv1d';
import { LstmLayer, sigmoid } from './lstmLayer';
import { readOnnxModel, type OnnxGraph, type OnnxNode, type OnnxTensor } from './onnxModelReader';
import { ShortTimeSpectrum } from './shortTimeSpectrum';

/** Samples per frame the model is given (96 ms at 16 kHz), as the detector library gave it. */
export const SILERO_FRAME_SAMPLES = 1536;

const SAMPLE_RATE = 16000;
const HOP = 64;
const WINDOW = 256;
/** Reflection padding on each side of a frame before the short-time transform. */
const FRAME_PAD = (WINDOW - HOP) / 2;
const FREQUENCY_BINS = WINDOW / 2 + 1;
const MAGNITUDE_SCALE = 2 ** 20;
/** Reflection padding of the per-step loudness before it is smoothed. */
const SMOOTHING_PAD = 3;
const STATE_SIZE = 64;
const LSTM_LAYERS = 2;
/** The shortest frame whose paddings can reflect. */
const MIN_FRAME_SAMPLES = WINDOW;

/** Weight shapes [out, in per group, kernel] of the graph's convolutions, in graph order. */
const CONV_SHAPES = [
  [2 * FREQUENCY_BINS, 1, WINDOW], // short-time transform: cosine then sine rows
  [1, 1, 2 * SMOOTHING_PAD + 1], // loudness smoothing
  [258, 1, 5], [16, 258, 1], [16, 258, 1], [16, 16, 1],
  [16, 1, 5], [32, 16, 1], [32, 16, 1], [32, 32, 1],
  [32, 1, 5], [32, 32, 1], [32, 32, 1],
  [32, 1, 5], [64, 32, 1], [64, 32, 1], [64, 64, 1],
  [1, STATE_SIZE, 1], // decoder
];

/** A residual block (depthwise, ReLU, pointwise, plus the input or its projection, ReLU) and the convolution and ReLU after it. */
interface EncoderStage {
  depthwise: Conv1d;
  pointwise: Conv1d;
  projection: Conv1d | null;
  next: Conv1d;
}

export class SileroVad {
  private readonly hidden = new Float32Array(LSTM_LAYERS * STATE_SIZE);
  private readonly cell = new Float32Array(LSTM_LAYERS * STATE_SIZE);
  private padded: Float32Array = new Float32Array(0);
  private features: Float32Array = new Float32Array(0);
  private loudness: Float32Array = new Float32Array(0);
  private sequence: Float32Array = new Float32Array(0);
  private decoderInput: Float32Array = new Float32Array(0);

  private constructor(
    private readonly spectrum: ShortTimeSpectrum,
    private readonly smoothing: Conv1d,
    private readonly stages: EncoderStage[],
    private readonly lstm: LstmLayer[],
    private readonly decoder: Conv1d,
  ) {}

  /** Loads the legacy Silero model file; throws on any other graph. */
  static fromOnnx(bytes: ArrayBuffer | Uint8Array): SileroVad {
    const { graph } = readOnnxModel(bytes instanceof Uint8Array ? bytes : new Uint8Array(bytes));
    const branch = sixteenKilohertzBranch(graph);
    const convNodes = branch.nodes.filter((node) => node.opType === 'Conv');
    if (convNodes.length !== CONV_SHAPES.length) throw new Error('Silero VAD: unexpected convolutions in the model');
    const [transform, ...layers] = convNodes.map((node, index) => convolution(node, CONV_SHAPES[index], [branch, graph]));
    if (transform.options.stride !== HOP || transform.options.pad !== 0) throw new Error('Silero VAD: unexpected short-time transform');
    const spectrum = ShortTimeSpectrum.fromBasis(transform.weight, WINDOW, HOP);
    const [smoothing, ...rest] = layers.map(({ weight, bias, shape, options }) => new Conv1d(weight, bias, shape, options));
    const take = () => rest.shift() as Conv1d;
    const stage = (projected: boolean): EncoderStage => ({
      depthwise: take(),
      pointwise: take(),
      projection: projected ? take() : null,
      next: take(),
    });
    const stages = [stage(true), stage(true), stage(false), stage(true)];
    const decoder = take();
    const lstm = lstmNodes(branch).map(({ node, scopes }) => {
      const [inputWeight, recurrentWeight, bias] = [1, 2, 3].map((index) => floats(tensorIn(scopes, node.inputs[index])));
      return new LstmLayer(inputWeight.data, recurrentWeight.data, bias.data, STATE_SIZE, STATE_SIZE);
    });
    if (lstm.length !== LSTM_LAYERS) throw new Error('Silero VAD: unexpected recurrent layers in the model');
    return new SileroVad(spectrum, smoothing, stages, lstm, decoder);
  }

  /** The probability of speech in a 16 kHz frame, carrying the recurrent state to the next frame. */
  speechProbability(frame: Float32Array): number {
    if (frame.length < MIN_FRAME_SAMPLES) throw new Error(`Silero VAD: a frame needs at least ${MIN_FRAME_SAMPLES} samples`);
    const [steps, features] = this.normalizedSpectrum(frame);
    let channels = features;
    let length = steps;
    for (const { depthwise, pointwise, projection, next } of this.stages) {
      const filtered = pointwise.run(depthwise.run(channels, length, true), length);
      const residual = projection ? projection.run(channels, length) : channels;
      for (let i = 0; i < filtered.length; i++) filtered[i] = Math.max(0, filtered[i] + residual[i]);
      channels = next.run(filtered, length, true);
      length = next.outLength(length);
    }
    let sequence = (this.sequence = sized(this.sequence, channels.length));
    transpose(channels, channels.length / length, length, sequence);
    this.lstm.forEach((layer, index) => {
      const state = index * STATE_SIZE;
      sequence = layer.run(
        sequence,
        length,
        this.hidden.subarray(state, state + STATE_SIZE),
        this.cell.subarray(state, state + STATE_SIZE),
      );
    });
    return this.decode(sequence, length);
  }

  /**
   * Magnitudes of the frame's short-time spectrum and their logarithms less the smoothed mean
   * loudness: [2 * FREQUENCY_BINS][steps].
   */
  private normalizedSpectrum(frame: Float32Array): [number, Float32Array] {
    const paddedLength = frame.length + 2 * FRAME_PAD;
    const padded = (this.padded = sized(this.padded, paddedLength));
    for (let i = 0; i < paddedLength; i++) padded[i] = frame[reflect(i - FRAME_PAD, frame.length)];
    const steps = this.spectrum.steps(paddedLength);
    const features = (this.features = sized(this.features, 2 * FREQUENCY_BINS * steps));
    this.spectrum.magnitudes(padded, features);
    const loudness = (this.loudness = sized(this.loudness, steps + 2 * SMOOTHING_PAD));
    loudness.fill(0);
    for (let bin = 0; bin < FREQUENCY_BINS; bin++) {
      for (let t = 0; t < steps; t++) {
        const magnitude = features[bin * steps + t];
        const logMagnitude = (features[(FREQUENCY_BINS + bin) * steps + t] = Math.log(1 + magnitude * MAGNITUDE_SCALE));
        loudness[SMOOTHING_PAD + t] += logMagnitude;
      }
    }
    for (let t = 0; t < steps; t++) loudness[SMOOTHING_PAD + t] /= FREQUENCY_BINS;
    for (let i = 1; i <= SMOOTHING_PAD; i++) {
      loudness[SMOOTHING_PAD - i] = loudness[SMOOTHING_PAD + i];
      loudness[SMOOTHING_PAD + steps - 1 + i] = loudness[SMOOTHING_PAD + steps - 1 - i];
    }
    const smoothed = this.smoothing.run(loudness, loudness.length);
    let meanLoudness = 0;
    for (let t = 0; t < steps; t++) meanLoudness += smoothed[t];
    meanLoudness /= steps;
    for (let i = FREQUENCY_BINS * steps; i < features.length; i++) features[i] -= meanLoudness;
    return [steps, features];
  }

  /** The mean over steps of the sigmoid of the decoder applied to the ReLU'd recurrent outputs. */
  private decode(sequence: Float32Array, steps: number): number {
    const input = (this.decoderInput = sized(this.decoderInput, sequence.length));
    transpose(sequence, steps, STATE_SIZE, input);
    for (let i = 0; i < input.length; i++) input[i] = Math.max(0, input[i]);
    const logits = this.decoder.run(input, steps);
    let total = 0;
    for (let t = 0; t < steps; t++) total += Math.fround(sigmoid(logits[t]));
    return Math.fround(total / steps);
  }
}

/** Index `i` mirrored into 0..length-1 without repeating the edge sample. */
function reflect(i: number, length: number): number {
  if (i < 0) return -i;
  return i >= length ? 2 * (length - 1) - i : i;
}

/** Writes the [rows][columns] `source` as [columns][rows] into `target`. */
function transpose(source: Float32Array, rows: number, columns: number, target: Float32Array): void {
  for (let row = 0; row < rows; row++) {
    for (let column = 0; column < columns; column++) target[column * rows + row] = source[row * columns + column];
  }
}

function sized(buffer: Float32Array, length: number): Float32Array {
  return buffer.length === length ? buffer : new Float32Array(length);
}

/** The graph branch taken when `sr` is 16000. */
function sixteenKilohertzBranch(graph: OnnxGraph): OnnxGraph {
  const rateTest = graph.nodes.find((node) => node.opType === 'Equal' && node.inputs.includes('sr'));
  const rate = rateTest && graph.initializers.get(rateTest.inputs.find((input) => input !== 'sr') ?? '');
  const choice = rateTest && graph.nodes.find((node) => node.opType === 'If' && node.inputs[0] === rateTest.outputs[0]);
  const branch = choice?.attributes.get('then_branch');
  if (rate?.data[0] !== SAMPLE_RATE || branch?.kind !== 'graph') throw new Error('Silero VAD: no 16 kHz branch in the model');
  return branch.value;
}

/** The LSTM layers of the branch that starts from the given state, in order, with their scopes. */
function lstmNodes(branch: OnnxGraph): { node: OnnxNode; scopes: OnnxGraph[] }[] {
  for (const node of branch.nodes) {
    const withState = node.attributes.get('then_branch');
    if (node.opType !== 'If' || withState?.kind !== 'graph') continue;
    const layers = withState.value.nodes.filter((inner) => inner.opType === 'LSTM');
    if (layers.length > 0) return layers.map((layer) => ({ node: layer, scopes: [withState.value, branch] }));
  }
  return [];
}

interface Convolution {
  weight: Float32Array;
  bias: Float32Array | null;
  shape: Conv1dShape;
  options: Conv1dOptions;
}

function convolution(node: OnnxNode, [outChannels, groupInputs, kernel]: number[], scopes: OnnxGraph[]): Convolution {
  const weight = floats(tensorIn(scopes, node.inputs[1]));
  if (weight.dims.join() !== [outChannels, groupInputs, kernel].join()) throw new Error(`Silero VAD: convolution ${node.name} has an unexpected shape`);
  const bias = node.inputs[2] ? floats(tensorIn(scopes, node.inputs[2])).data : null;
  const ints = (name: string, fallback: number[]) => {
    const attribute = node.attributes.get(name);
    return attribute?.kind === 'ints' ? attribute.value : fallback;
  };
  const group = node.attributes.get('group');
  const [padStart, padEnd] = ints('pads', [0, 0]);
  const [dilation] = ints('dilations', [1]);
  if (padStart !== padEnd || dilation !== 1) throw new Error(`Silero VAD: convolution ${node.name} has unsupported padding or dilation`);
  const options = { stride: ints('strides', [1])[0], pad: padStart, groups: group?.kind === 'int' ? group.value : 1 };
  return { weight: weight.data, bias, shape: { outChannels, groupInputs, kernel }, options };
}

/** A weight from the innermost scope that has it. */
function tensorIn(scopes: OnnxGraph[], name: string): OnnxTensor {
  for (const scope of scopes) {
    const tensor = scope.initializers.get(name);
    if (tensor) return tensor;
  }
  throw new Error(`Silero VAD: weight ${name} is missing`);
}

function floats(tensor: OnnxTensor): Extract<OnnxTensor, { type: 'float' }> {
  if (tensor.type !== 'float') throw new Error(`Silero VAD: weight ${tensor.name} is not floating point`);
  return tensor;
}
