// One forward LSTM layer as ONNX LSTM computes it with its default activations (gate order
// input, output, forget, cell), for one batch; its state is carried by the caller.

export class LstmLayer {
  /** Each gate's input weights followed by its recurrent weights: [4 * hiddenSize][inputSize + hiddenSize]. */
  private readonly weight: Float32Array;
  /** Input and recurrent biases summed once. */
  private readonly bias: Float32Array;
  /** One step's input followed by the hidden state, the vector the weights' rows multiply. */
  private readonly joined: Float32Array;
  private readonly gates: Float64Array;
  private output = new Float32Array(0);

  constructor(
    /** W: [4 * hiddenSize][inputSize] */
    inputWeight: Float32Array,
    /** R: [4 * hiddenSize][hiddenSize] */
    recurrentWeight: Float32Array,
    /** B: input biases then recurrent biases, 4 * hiddenSize each */
    bias: Float32Array,
    private readonly inputSize: number,
    private readonly hiddenSize: number,
  ) {
    const gateCount = 4 * hiddenSize;
    if (gateCount % 8 !== 0) throw new Error('LSTM: the gates do not come in blocks of eight');
    if (inputWeight.length !== gateCount * inputSize || recurrentWeight.length !== gateCount * hiddenSize || bias.length !== 2 * gateCount) {
      throw new Error('LSTM: weight sizes do not match the layer');
    }
    const width = inputSize + hiddenSize;
    this.weight = new Float32Array(gateCount * width);
    for (let gate = 0; gate < gateCount; gate++) {
      this.weight.set(inputWeight.subarray(gate * inputSize, (gate + 1) * inputSize), gate * width);
      this.weight.set(recurrentWeight.subarray(gate * hiddenSize, (gate + 1) * hiddenSize), gate * width + inputSize);
    }
    this.bias = new Float32Array(gateCount);
    for (let gate = 0; gate < gateCount; gate++) this.bias[gate] = bias[gate] + bias[gateCount + gate];
    this.joined = new Float32Array(width);
    this.gates = new Float64Array(gateCount);
  }

  /**
   * Runs `steps` time steps of `input` ([steps][inputSize]) from state `hidden` and `cell`
   * (updated in place) and returns the hidden outputs [steps][hiddenSize], overwritten by the
   * next call.
   */
  run(input: Float32Array, steps: number, hidden: Float32Array, cell: Float32Array): Float32Array {
    const { weight, bias, joined, gates, inputSize, hiddenSize } = this;
    if (this.output.length !== steps * hiddenSize) this.output = new Float32Array(steps * hiddenSize);
    const output = this.output;
    const gateCount = 4 * hiddenSize;
    const width = inputSize + hiddenSize;
    for (let step = 0; step < steps; step++) {
      joined.set(input.subarray(step * inputSize, (step + 1) * inputSize));
      joined.set(hidden, inputSize);
      // Eight gates at a time, so that their sums do not wait on each other and each value
      // of the vector is read once for all eight.
      for (let gate = 0; gate < gateCount; gate += 8) {
        let sum0 = bias[gate];
        let sum1 = bias[gate + 1];
        let sum2 = bias[gate + 2];
        let sum3 = bias[gate + 3];
        let sum4 = bias[gate + 4];
        let sum5 = bias[gate + 5];
        let sum6 = bias[gate + 6];
        let sum7 = bias[gate + 7];
        for (let i = 0, w = gate * width; i < width; i++, w++) {
          const value = joined[i];
          sum0 += weight[w] * value;
          sum1 += weight[w + width] * value;
          sum2 += weight[w + 2 * width] * value;
          sum3 += weight[w + 3 * width] * value;
          sum4 += weight[w + 4 * width] * value;
          sum5 += weight[w + 5 * width] * value;
          sum6 += weight[w + 6 * width] * value;
          sum7 += weight[w + 7 * width] * value;
        }
        gates[gate] = sum0;
        gates[gate + 1] = sum1;
        gates[gate + 2] = sum2;
        gates[gate + 3] = sum3;
        gates[gate + 4] = sum4;
        gates[gate + 5] = sum5;
        gates[gate + 6] = sum6;
        gates[gate + 7] = sum7;
      }
      for (let unit = 0; unit < hiddenSize; unit++) {
        const inputGate = sigmoid(gates[unit]);
        const outputGate = sigmoid(gates[hiddenSize + unit]);
        const forgetGate = sigmoid(gates[2 * hiddenSize + unit]);
        const candidate = Math.tanh(gates[3 * hiddenSize + unit]);
        cell[unit] = forgetGate * cell[unit] + inputGate * candidate;
        hidden[unit] = outputGate * Math.tanh(cell[unit]);
        output[step * hiddenSize + unit] = hidden[unit];
      }
    }
    return output;
  }
}

export function sigmoid(x: number): number {
  return 1 / (1 + Math.exp(-x));
}
