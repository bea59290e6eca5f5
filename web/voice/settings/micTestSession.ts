// The microphone test: five seconds of the microphone through the same capture, noise
// suppression and volume as in a call, recorded and then played back on the chosen output.
import { micCaptureConstraints, type MicInput } from '../microphone/micCapture';
import { createAudioContext } from '../noise/audioContext';
import { insertNoiseSuppression } from '../noise/noiseSuppression';
import { playOnOutput } from '../microphone/outputDevice';
import { meterTarget, smoothLevel } from './micLevel';

export const MIC_TEST_DURATION_MS = 5_000;
const RECORDING_TYPE = 'audio/webm;codecs=opus';

export interface MicTestOptions {
  input: MicInput;
  /** 0 to 200 percent. */
  micVolume: number;
  outputDeviceId: string;
  /** The meter's level, 0 to 1, on every animation frame; 0 when the test ends. */
  onLevel(level: number): void;
}

export interface MicTestRecording {
  audio: HTMLAudioElement;
  url: string;
  bytes: number;
}

export interface MicTestSession {
  /** Stops recording early (the recording is still played back). */
  stop(): void;
  /** Settles with the played recording, or null when nothing was recorded. */
  done: Promise<MicTestRecording | null>;
}

export async function startMicTest({ input, micVolume, outputDeviceId, onLevel }: MicTestOptions): Promise<MicTestSession> {
  const capture = await navigator.mediaDevices.getUserMedia({ audio: micCaptureConstraints(input) });
  const { context } = createAudioContext();
  const source = new MediaStreamAudioSourceNode(context, { mediaStream: capture });
  const noise = await insertNoiseSuppression(context, source, input.noiseSuppressionMode);
  const gain = new GainNode(context, { gain: micVolume / 100 });
  const analyser = new AnalyserNode(context, { fftSize: 2048 });
  const destination = new MediaStreamAudioDestinationNode(context);
  noise.tail.connect(gain);
  gain.connect(analyser);
  gain.connect(destination);

  const chunks: Blob[] = [];
  const recorder = new MediaRecorder(destination.stream, { mimeType: RECORDING_TYPE });
  recorder.ondataavailable = (event) => {
    if (event.data.size > 0) chunks.push(event.data);
  };

  const frame = new Uint8Array(analyser.fftSize);
  let level = 0;
  let animation = 0;
  const meter = () => {
    analyser.getByteTimeDomainData(frame);
    level = smoothLevel(level, meterTarget(frame));
    onLevel(level);
    animation = requestAnimationFrame(meter);
  };

  const release = () => {
    cancelAnimationFrame(animation);
    clearTimeout(timer);
    capture.getTracks().forEach((track) => track.stop());
    noise.destroy();
    void context.close().catch(() => undefined);
    onLevel(0);
  };

  const done = new Promise<MicTestRecording | null>((resolve, reject) => {
    recorder.onstop = () => {
      release();
      if (chunks.length === 0) return resolve(null);
      const file = new Blob(chunks, { type: 'audio/webm' });
      const url = URL.createObjectURL(file);
      const audio = new Audio(url);
      playOnOutput(audio, outputDeviceId).then(() => resolve({ audio, url, bytes: file.size }), reject);
    };
  });
  const stop = () => {
    if (recorder.state !== 'inactive') recorder.stop();
  };
  const timer = setTimeout(stop, MIC_TEST_DURATION_MS);
  recorder.start();
  meter();
  return { stop, done };
}
