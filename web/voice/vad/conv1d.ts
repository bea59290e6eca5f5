// A one-dimensional convolution as ONNX Conv computes it (NCL layout, one batch), with its
// output buffer kept between calls so that a steady frame size allocates nothing.

export interface Conv1dShape {
  outChannels: number;
  /** Input channels seen by each output channel (all inputs unless grouped). */
  groupInputs: number;
  kernel: number;
}

export interface Conv1dOptions {
  stride: number;
  /** Zero padding on each side. */
  pad: number;
  groups: number;
}

export class Conv1d {
  private output = new Float32Array(0);
  private padding = new Float32Array(0);

  constructor(
    /** [outChannels][groupInputs][kernel] */
    private readonly weight: Float32Array,
    private readonly bias: Float32Array | null,
    private readonly shape: Conv1dShape,
    private readonly options: Conv1dOptions,
  ) {
    const { outChannels, groupInputs, kernel } = shape;
    if (weight.length !== outChannels * groupInputs * kernel) throw new Error('Conv1d: weight size does not match its shape');
    if (bias && bias.length !== outChannels) throw new Error('Conv1d: bias size does not match its shape');
    if (outChannels % options.groups !== 0) throw new Error('Conv1d: output channels are not a multiple of groups');
  }

  get inChannels(): number {
    return this.shape.groupInputs * this.options.groups;
  }

  outLength(inLength: number): number {
    const { stride, pad } = this.options;
    return Math.floor((inLength + 2 * pad - this.shape.kernel) / stride) + 1;
  }

  /**
   * Convolves `input` ([inChannels][inLength]) and returns [outChannels][outLength], optionally
   * through ReLU. The result is overwritten by the next call.
   */
  run(input: Float32Array, inLength: number, relu = false): Float32Array {
    const { weight, bias } = this;
    const { outChannels, groupInputs, kernel } = this.shape;
    const { stride, pad, groups } = this.options;
    if (input.length < this.inChannels * inLength) throw new Error('Conv1d: input is smaller than its shape');
    const outLength = this.outLength(inLength);
    const source = pad === 0 ? input : this.padded(input, inLength);
    const sourceLength = inLength + 2 * pad;
    if (this.output.length !== outChannels * outLength) this.output = new Float32Array(outChannels * outLength);
    const output = this.output;
    const groupOutputs = outChannels / groups;
    const last = outLength - 1;
    if (kernel === 1 && groups === 1) {
      this.pointwise(source, sourceLength, outLength, output, relu);
      return output;
    }
    for (let out = 0; out < outChannels; out++) {
      const firstRow = Math.floor(out / groupOutputs) * groupInputs * sourceLength;
      const firstWeight = out * groupInputs * kernel;
      const shift = bias ? bias[out] : 0;
      // Four steps at a time, so that their sums do not wait on each other; a last short block
      // repeats the final step.
      for (let t = 0; t < outLength; t += 4) {
        const start = t * stride;
        const offset1 = Math.min(t + 1, last) * stride - start;
        const offset2 = Math.min(t + 2, last) * stride - start;
        const offset3 = Math.min(t + 3, last) * stride - start;
        let sum0 = 0;
        let sum1 = 0;
        let sum2 = 0;
        let sum3 = 0;
        for (let channel = 0; channel < groupInputs; channel++) {
          const w = firstWeight + channel * kernel;
          const x = firstRow + channel * sourceLength + start;
          for (let tap = 0; tap < kernel; tap++) {
            const coefficient = weight[w + tap];
            sum0 += coefficient * source[x + tap];
            sum1 += coefficient * source[x + offset1 + tap];
            sum2 += coefficient * source[x + offset2 + tap];
            sum3 += coefficient * source[x + offset3 + tap];
          }
        }
        const at = out * outLength + t;
        output[at] = activate(sum0 + shift, relu);
        if (t + 1 <= last) output[at + 1] = activate(sum1 + shift, relu);
        if (t + 2 <= last) output[at + 2] = activate(sum2 + shift, relu);
        if (t + 3 <= last) output[at + 3] = activate(sum3 + shift, relu);
      }
    }
    return output;
  }

  /**
   * An ungrouped convolution with one tap: two output channels by four steps at a time, so
   * that each weight and each input value read serves several sums. Each sum adds the same
   * terms in the same order as the general case.
   */
  private pointwise(source: Float32Array, sourceLength: number, outLength: number, output: Float32Array, relu: boolean): void {
    const { weight, bias } = this;
    const { outChannels, groupInputs } = this.shape;
    const { stride } = this.options;
    const last = outLength - 1;
    for (let first = 0; first < outChannels; first += 2) {
      // An odd last channel is computed twice and written once.
      const second = Math.min(first + 1, outChannels - 1);
      const firstWeight = first * groupInputs;
      const secondWeight = second * groupInputs;
      const firstShift = bias ? bias[first] : 0;
      const secondShift = bias ? bias[second] : 0;
      for (let t = 0; t < outLength; t += 4) {
        const start = t * stride;
        const offset1 = Math.min(t + 1, last) * stride - start;
        const offset2 = Math.min(t + 2, last) * stride - start;
        const offset3 = Math.min(t + 3, last) * stride - start;
        let a0 = 0;
        let a1 = 0;
        let a2 = 0;
        let a3 = 0;
        let b0 = 0;
        let b1 = 0;
        let b2 = 0;
        let b3 = 0;
        for (let channel = 0, x = start; channel < groupInputs; channel++, x += sourceLength) {
          const x0 = source[x];
          const x1 = source[x + offset1];
          const x2 = source[x + offset2];
          const x3 = source[x + offset3];
          const a = weight[firstWeight + channel];
          const b = weight[secondWeight + channel];
          a0 += a * x0;
          a1 += a * x1;
          a2 += a * x2;
          a3 += a * x3;
          b0 += b * x0;
          b1 += b * x1;
          b2 += b * x2;
          b3 += b * x3;
        }
        const at = first * outLength + t;
        const secondAt = second * outLength + t;
        output[at] = activate(a0 + firstShift, relu);
        output[secondAt] = activate(b0 + secondShift, relu);
        if (t + 1 <= last) {
          output[at + 1] = activate(a1 + firstShift, relu);
          output[secondAt + 1] = activate(b1 + secondShift, relu);
        }
        if (t + 2 <= last) {
          output[at + 2] = activate(a2 + firstShift, relu);
          output[secondAt + 2] = activate(b2 + secondShift, relu);
        }
        if (t + 3 <= last) {
          output[at + 3] = activate(a3 + firstShift, relu);
          output[secondAt + 3] = activate(b3 + secondShift, relu);
        }
      }
    }
  }

  /** The input with its zero padding on each side, in a buffer kept between calls. */
  private padded(input: Float32Array, inLength: number): Float32Array {
    const { pad } = this.options;
    const paddedLength = inLength + 2 * pad;
    const channels = this.inChannels;
    if (this.padding.length !== channels * paddedLength) this.padding = new Float32Array(channels * paddedLength);
    const padding = this.padding;
    // Copied sample by sample: a view per channel would be an allocation per channel per frame.
    for (let channel = 0; channel < channels; channel++) {
      const from = channel * inLength;
      const to = channel * paddedLength + pad;
      for (let t = 0; t < inLength; t++) padding[to + t] = input[from + t];
    }
    return padding;
  }
}

function activate(value: number, relu: boolean): number {
  return relu && value < 0 ? 0 : value;
}
