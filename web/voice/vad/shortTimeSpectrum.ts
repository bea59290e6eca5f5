// Magnitudes of a windowed Fourier transform taken every `hop` samples, by FFT: what a
// convolution with window·cos and window·sin rows computes, at a small fraction of the cost.

export class ShortTimeSpectrum {
  readonly bins: number;
  private readonly re: Float64Array;
  private readonly im: Float64Array;
  /** cos and sin of 2πk/size for k below size/2. */
  private readonly cos: Float64Array;
  private readonly sin: Float64Array;
  private readonly bitReversed: Uint16Array;

  private constructor(
    private readonly window: Float32Array,
    readonly hop: number,
  ) {
    const size = window.length;
    if (size < 2 || size > 65536 || (size & (size - 1)) !== 0) throw new Error('FFT: the window size must be a power of two');
    this.bins = size / 2 + 1;
    this.re = new Float64Array(size);
    this.im = new Float64Array(size);
    this.cos = Float64Array.from({ length: size / 2 }, (_, k) => Math.cos((2 * Math.PI * k) / size));
    this.sin = Float64Array.from({ length: size / 2 }, (_, k) => Math.sin((2 * Math.PI * k) / size));
    const bits = Math.log2(size);
    this.bitReversed = Uint16Array.from({ length: size }, (_, n) => {
      let reversed = 0;
      for (let bit = 0; bit < bits; bit++) reversed |= ((n >> bit) & 1) << (bits - 1 - bit);
      return reversed;
    });
  }

  /**
   * From the weights of a transform convolution, [bins cosine rows then bins sine rows][size]
   * (a sine row's sign is free: only magnitudes are computed). Throws if the rows are not a
   * window times cosines and sines.
   */
  static fromBasis(basis: Float32Array, size: number, hop: number): ShortTimeSpectrum {
    const bins = size / 2 + 1;
    if (basis.length !== 2 * bins * size) throw new Error('Short-time spectrum: the basis has the wrong size');
    const window = basis.slice(0, size);
    const tolerance = 1e-6;
    for (let bin = 0; bin < bins; bin++) {
      for (let n = 0; n < size; n++) {
        const angle = (2 * Math.PI * ((bin * n) % size)) / size;
        const cosine = basis[bin * size + n] - window[n] * Math.cos(angle);
        const sine = Math.abs(basis[(bins + bin) * size + n]) - Math.abs(window[n] * Math.sin(angle));
        if (Math.abs(cosine) > tolerance || Math.abs(sine) > tolerance) {
          throw new Error('Short-time spectrum: the basis is not a windowed Fourier transform');
        }
      }
    }
    return new ShortTimeSpectrum(window, hop);
  }

  steps(length: number): number {
    return Math.floor((length - this.window.length) / this.hop) + 1;
  }

  /**
   * Writes the magnitudes of `signal`'s spectrum, [bins][steps], into `into`. Two steps share
   * one transform, one as its real part and one as its imaginary part: the spectra of real
   * signals are symmetric, which tells the two apart afterwards.
   */
  magnitudes(signal: Float32Array, into: Float32Array): void {
    const { re, im, window, bitReversed, bins } = this;
    const size = window.length;
    const steps = this.steps(signal.length);
    for (let step = 0; step < steps; step += 2) {
      const first = step * this.hop;
      const paired = step + 1 < steps;
      const second = first + this.hop;
      for (let n = 0; n < size; n++) {
        const at = bitReversed[n];
        re[at] = signal[first + n] * window[n];
        im[at] = paired ? signal[second + n] * window[n] : 0;
      }
      this.transformInPlace();
      for (let bin = 0; bin < bins; bin++) {
        const mirror = (size - bin) & (size - 1);
        const sumRe = re[bin] + re[mirror];
        const differenceIm = im[bin] - im[mirror];
        into[bin * steps + step] = 0.5 * Math.sqrt(sumRe * sumRe + differenceIm * differenceIm);
        if (!paired) continue;
        const sumIm = im[bin] + im[mirror];
        const differenceRe = re[bin] - re[mirror];
        into[bin * steps + step + 1] = 0.5 * Math.sqrt(sumIm * sumIm + differenceRe * differenceRe);
      }
    }
  }

  /** Radix-2 decimation in time over bit-reversed `re`, `im`. */
  private transformInPlace(): void {
    const { re, im, cos, sin } = this;
    const size = re.length;
    for (let half = 1; half < size; half *= 2) {
      const twiddleStep = size / (2 * half);
      for (let start = 0; start < size; start += 2 * half) {
        for (let j = 0; j < half; j++) {
          const c = cos[j * twiddleStep];
          const s = sin[j * twiddleStep];
          const a = start + j;
          const b = a + half;
          // b · e^(-2πij/(2·half))
          const productRe = re[b] * c + im[b] * s;
          const productIm = im[b] * c - re[b] * s;
          re[b] = re[a] - productRe;
          im[b] = im[a] - productIm;
          re[a] += productRe;
          im[a] += productIm;
        }
      }
    }
  }
}
