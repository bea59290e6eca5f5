// One forward LSTM layer as ONNX LSTM computes it with its default activations (gate order
// input, output, forget, cell), for one batch; its state is carried by the caller.

export class LstmLayer {
  /** Input and recurrent biases summed once. */
  private readonly bias: Float32Array;
  private readonly gates: Float64Array;
  private output = new Float32Array(0);

  constructor(
    /** W: [4 * hiddenSize][inputSize] */
    private readonly inputWeight: Float32Array,
    /** R: [4 * hiddenSize][hiddenSize] */
    private readonly recurrentWeight: Float32Array,
    /** B: input biases then recurrent biases, 4 * hiddenSize each */
    bias: Float32Array,
    private readonly inputSize: number,
    private readonly hiddenSize: number,
  ) {
    const gateCount = 4 * hiddenSize;
    if (inputWeight.length !== gateCount * inputSize || recurrentWeight.length !== gateCount * hiddenSize || bias.length !== 2 * gateCount) {
      throw new Error('LSTM: weight sizes do not match the layer');
    }
    this.bias = new Float32Array(gateCount);
    for (let gate = 0; gate < gateCount; gate++) this.bias[gate] = bias[gate] + bias[gateCount + gate];
    this.gates = new Float64Array(gateCount);
  }

  /**
   * Runs `steps` time steps of `input` ([steps][inputSize]) from state `hidden` and `cell`
   * (updated in place) and returns the hidden outputs [steps][hiddenSize], overwritten by the
   * next call.
   */
  run(input: Float32Array, steps: number, hidden: Float32Array, cell: Float32Array): Float32Array {
    const { inputWeight, recurrentWeight, bias, gates, inputSize, hiddenSize } = this;
    if (this.output.length !== steps * hiddenSize) this.output = new Float32Array(steps * hiddenSize);
    const output = this.output;
    const gateCount = 4 * hiddenSize;
    for (let step = 0; step < steps; step++) {
      const x = step * inputSize;
      // Four gates at a time, so that their sums do not wait on each other.
      for (let gate = 0; gate < gateCount; gate += 4) {
        let sum0 = bias[gate];
        let sum1 = bias[gate + 1];
        let sum2 = bias[gate + 2];
        let sum3 = bias[gate + 3];
        for (let i = 0, w = gate * inputSize; i < inputSize; i++, w++) {
          const value = input[x + i];
          sum0 += inputWeight[w] * value;
          sum1 += inputWeight[w + inputSize] * value;
          sum2 += inputWeight[w + 2 * inputSize] * value;
          sum3 += inputWeight[w + 3 * inputSize] * value;
        }
        for (let i = 0, r = gate * hiddenSize; i < hiddenSize; i++, r++) {
          const value = hidden[i];
          sum0 += recurrentWeight[r] * value;
          sum1 += recurrentWeight[r + hiddenSize] * value;
          sum2 += recurrentWeight[r + 2 * hiddenSize] * value;
          sum3 += recurrentWeight[r + 3 * hiddenSize] * value;
        }
        gates[gate] = sum0;
        gates[gate + 1] = sum1;
        gates[gate + 2] = sum2;
        gates[gate + 3] = sum3;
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
