// The Silero voice-activity detector: our worklet cuts what a node of the pipeline carries into
// 16 kHz frames, the model computes each frame's probability of speech on the page's main
// thread, and the tracker turns those into speech starts and ends.
import { VAD_ASSETS } from '../../assets/vad';
import { ensureWorkletModule, scriptUrl } from '../noise/audioContext';
import { SILERO_FRAME_SAMPLES, SileroVad } from './sileroVad';
import { SpeechTracker } from './speechTracker';
import { VAD_FRAME_PROCESSOR, VAD_FRAME_STOP, VAD_FRAME_WORKLET_SOURCE, VAD_SAMPLE_RATE } from './vadFrameWorklet';
import { vadThresholds } from './vadGate';

export const VAD_FRAME_MS = (SILERO_FRAME_SAMPLES / VAD_SAMPLE_RATE) * 1000;

export interface VadDetectorOptions {
  context: AudioContext;
  /**
   * What it listens to: a node of the context, or a microphone track, of which it takes a clone
   * so that muting the track does not silence the detector too.
   */
  input: AudioNode | MediaStreamTrack;
  threshold: number;
  onSpeech(speaking: boolean): void;
}

export interface VadDetector {
  /** Starts listening: speech starts and ends are reported from here on. */
  start(): void;
  setThreshold(threshold: number): void;
  /** Stops for good; nothing is reported after it. */
  destroy(): void;
}

let modelBytes: Promise<ArrayBuffer> | null = null;

/** The model file, fetched once per page; a failure is forgotten. */
function loadModelBytes(): Promise<ArrayBuffer> {
  if (!modelBytes) {
    const loading = fetch(VAD_ASSETS.model).then((response) => {
      if (!response.ok) throw new Error(`the voice-activity model did not load: ${response.status}`);
      return response.arrayBuffer();
    });
    modelBytes = loading;
    loading.catch(() => {
      if (modelBytes === loading) modelBytes = null;
    });
  }
  return modelBytes;
}

export async function createVadDetector({ context, input, threshold, onSpeech }: VadDetectorOptions): Promise<VadDetector> {
  const [bytes] = await Promise.all([
    loadModelBytes(),
    ensureWorkletModule(context, VAD_FRAME_PROCESSOR, () => scriptUrl(VAD_FRAME_WORKLET_SOURCE)),
  ]);
  const model = SileroVad.fromOnnx(bytes);
  const tracker = new SpeechTracker(vadThresholds(threshold), VAD_FRAME_MS);
  // No outputs: the engine pulls such a node by itself, and nothing is mixed for nobody.
  const node = new AudioWorkletNode(context, VAD_FRAME_PROCESSOR, {
    numberOfInputs: 1,
    numberOfOutputs: 0,
    processorOptions: { frameSamples: SILERO_FRAME_SAMPLES },
  });
  node.port.onmessage = (event: MessageEvent<Float32Array>) => {
    const speaking = tracker.next(model.speechProbability(event.data));
    if (speaking !== null) onSpeech(speaking);
  };
  const ownTrack = input instanceof MediaStreamTrack ? input.clone() : null;
  const source = ownTrack ? new MediaStreamAudioSourceNode(context, { mediaStream: new MediaStream([ownTrack]) }) : (input as AudioNode);
  return {
    start: () => source.connect(node),
    setThreshold: (next) => tracker.setThresholds(vadThresholds(next)),
    destroy() {
      node.port.onmessage = null;
      node.port.postMessage(VAD_FRAME_STOP);
      try {
        source.disconnect(node);
      } catch {
        // never started
      }
      ownTrack?.stop();
    },
  };
}
