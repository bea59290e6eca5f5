// The detector's audio worklet: the capture averaged down to the model's 16 kHz and cut into
// frames of the model's size, each posted to the page as a Float32Array it hands over. The
// averaging is the detector library's resampler arithmetic done in place, so the model hears
// what it was proven on.

export const VAD_SAMPLE_RATE = 16_000;

export const VAD_FRAME_PROCESSOR = 'vorn-vad-frames';
/** Tells the processor to end: it lets its port go, and its node then costs nothing more. */
export const VAD_FRAME_STOP = 'stop';

/**
 * Averages each run of input samples that falls into one output sample's span, a frame at a
 * time: spans are counted from the frame's first input sample, as the library's resampler
 * counts them. Self-contained: its source is also the worklet's.
 */
export class FrameDownsampler {
  private frame: Float32Array;
  /** Output samples in the frame so far. */
  private filled = 0;
  /** Input samples taken since the frame began. */
  private consumed = 0;
  private sum = 0;
  private count = 0;

  constructor(
    private readonly inputRate: number,
    private readonly frameSize: number,
    private readonly outputRate: number,
  ) {
    this.frame = new Float32Array(frameSize);
  }

  /** Takes input samples; calls `emit` with each completed frame, which it hands over. */
  push(samples: Float32Array, emit: (frame: Float32Array) => void): void {
    for (let i = 0; i < samples.length; i += 1) {
      this.sum += samples[i];
      this.count += 1;
      this.consumed += 1;
      if (this.consumed < ((this.filled + 1) * this.inputRate) / this.outputRate) continue;
      this.frame[this.filled] = this.sum / this.count;
      this.filled += 1;
      this.sum = 0;
      this.count = 0;
      if (this.filled < this.frameSize) continue;
      emit(this.frame);
      this.frame = new Float32Array(this.frameSize);
      this.filled = 0;
      this.consumed = 0;
    }
  }
}

/** The worklet module's source, registered from a blob URL; the frame size comes in the processor options. */
export const VAD_FRAME_WORKLET_SOURCE = `const FrameDownsampler = (${FrameDownsampler.toString()});
class VadFrameProcessor extends AudioWorkletProcessor {
  constructor(options) {
    super();
    this.stopped = false;
    this.downsampler = new FrameDownsampler(sampleRate, options.processorOptions.frameSamples, ${VAD_SAMPLE_RATE});
    this.port.onmessage = (event) => {
      if (event.data !== ${JSON.stringify(VAD_FRAME_STOP)}) return;
      this.stopped = true;
      this.port.close();
    };
    this.post = (frame) => this.port.postMessage(frame, [frame.buffer]);
  }
  process(inputs) {
    if (this.stopped) return false;
    const channel = inputs[0] && inputs[0][0];
    if (channel) this.downsampler.push(channel, this.post);
    return true;
  }
}
registerProcessor(${JSON.stringify(VAD_FRAME_PROCESSOR)}, VadFrameProcessor);
`;
