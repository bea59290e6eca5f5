// The microphone tests: the microphone through the same capture, noise suppression and volume as
// in a call, recorded; the five-second test plays the recording back at once.
import { micCaptureConstraints, type MicInput } from '../microphone/micCapture';
import { playOnOutput } from '../microphone/outputDevice';
import { createAudioContext } from '../noise/audioContext';
import { insertNoiseSuppression } from '../noise/noiseSuppression';
import { meterTarget, smoothLevel } from './micLevel';

export const MIC_TEST_DURATION_MS = 5_000;
const RECORDING_TYPE = 'audio/webm;codecs=opus';
const FILE_TYPE = 'audio/webm';

export interface MicRecordingOptions {
  input: MicInput;
  /** 0 to 200 percent. */
  micVolume: number;
  /** The analyser's FFT size: its time-domain frame is that many bytes. */
  fftSize: number;
  /** Every animation frame, with the analyser's time-domain bytes. */
  onFrame(frame: Uint8Array): void;
  /** Stops by itself after this long; without it only `stop` ends the recording. */
  maxDurationMs?: number;
}

export interface MicRecording {
  stop(): void;
  /** Settles once stopped and everything is released: the recorded file, or null when nothing was recorded. */
  done: Promise<Blob | null>;
}

/** Records the microphone through noise suppression and the volume; the capture and context are released when it stops. */
export async function startMicRecording({ input, micVolume, fftSize, onFrame, maxDurationMs }: MicRecordingOptions): Promise<MicRecording> {
  const capture = await navigator.mediaDevices.getUserMedia({ audio: micCaptureConstraints(input) });
  const { context } = createAudioContext();
  let noise: Awaited<ReturnType<typeof insertNoiseSuppression>> | null = null;
  const releaseAudio = () => {
    capture.getTracks().forEach((track) => track.stop());
    noise?.destroy();
    void context.close().catch(() => undefined);
  };
  let recorder: MediaRecorder;
  let analyser: AnalyserNode;
  try {
    const source = new MediaStreamAudioSourceNode(context, { mediaStream: capture });
    noise = await insertNoiseSuppression(context, source, input.noiseSuppressionMode);
    const gain = new GainNode(context, { gain: micVolume / 100 });
    analyser = new AnalyserNode(context, { fftSize });
    const destination = new MediaStreamAudioDestinationNode(context);
    noise.tail.connect(gain);
    gain.connect(analyser);
    gain.connect(destination);
    recorder = new MediaRecorder(destination.stream, { mimeType: RECORDING_TYPE });
  } catch (error) {
    releaseAudio();
    throw error;
  }

  const chunks: Blob[] = [];
  recorder.ondataavailable = (event) => {
    if (event.data.size > 0) chunks.push(event.data);
  };
  const frame = new Uint8Array(analyser.fftSize);
  let animation = 0;
  const measure = () => {
    analyser.getByteTimeDomainData(frame);
    onFrame(frame);
    animation = requestAnimationFrame(measure);
  };
  const stop = () => {
    if (recorder.state !== 'inactive') recorder.stop();
  };
  const timer = maxDurationMs === undefined ? undefined : setTimeout(stop, maxDurationMs);
  const done = new Promise<Blob | null>((resolve) => {
    recorder.onstop = () => {
      cancelAnimationFrame(animation);
      clearTimeout(timer);
      releaseAudio();
      resolve(chunks.length > 0 ? new Blob(chunks, { type: FILE_TYPE }) : null);
    };
  });
  recorder.start();
  measure();
  return { stop, done };
}

export interface MicTestOptions {
  input: MicInput;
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

/** The five-second test: records with a moving meter, then plays the recording on the chosen output. */
export async function startMicTest({ input, micVolume, outputDeviceId, onLevel }: MicTestOptions): Promise<MicTestSession> {
  let level = 0;
  const recording = await startMicRecording({
    input,
    micVolume,
    fftSize: 2048,
    maxDurationMs: MIC_TEST_DURATION_MS,
    onFrame(frame) {
      level = smoothLevel(level, meterTarget(frame));
      onLevel(level);
    },
  });
  const done = recording.done.then(async (file) => {
    onLevel(0);
    if (!file) return null;
    const url = URL.createObjectURL(file);
    const audio = new Audio(url);
    try {
      await playOnOutput(audio, outputDeviceId);
    } catch (error) {
      URL.revokeObjectURL(url);
      throw error;
    }
    return { audio, url, bytes: file.size };
  });
  return { stop: recording.stop, done };
}
