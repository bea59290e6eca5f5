// What the voice-activity e2e test loads into the page: the detector on the fake microphone,
// recording when it reports speech, and the capture fallback on a device that does not exist.
import { acquireCaptureStream, type MicInput } from '../web/voice/microphone/micCapture';
import { createAudioContext } from '../web/voice/noise/audioContext';
import { createVadDetector } from '../web/voice/vad/vadDetector';

const events: Array<{ speaking: boolean; at: number; sinceLoud: number }> = [];
const LOUD_RMS = 0.02;
let lastLoudAt = 0;

/** Follows the capture's loudness on the page, so that speech end can be told from the sound itself. */
function followLoudness(context: AudioContext, stream: MediaStream): void {
  const analyser = new AnalyserNode(context, { fftSize: 512 });
  new MediaStreamAudioSourceNode(context, { mediaStream: stream }).connect(analyser);
  const frame = new Float32Array(analyser.fftSize);
  setInterval(() => {
    analyser.getFloatTimeDomainData(frame);
    const rms = Math.sqrt(frame.reduce((sum, value) => sum + value * value, 0) / frame.length);
    if (rms > LOUD_RMS) lastLoudAt = performance.now() / 1000;
  }, 5);
}

/** Starts the detector on the fake microphone; answers when it listens. */
export async function startDetector(): Promise<void> {
  const stream = await navigator.mediaDevices.getUserMedia({ audio: true });
  const { context } = createAudioContext();
  followLoudness(context, stream);
  const detector = await createVadDetector({
    context,
    input: new MediaStreamAudioSourceNode(context, { mediaStream: stream }),
    threshold: 0.6,
    onSpeech: (speaking) => {
      const at = performance.now() / 1000;
      events.push({ speaking, at, sinceLoud: at - lastLoudAt });
    },
  });
  detector.start();
}

/** Speech starts and ends, each with the seconds since the capture was last loud. */
export const speechEvents = (): Array<{ speaking: boolean; at: number; sinceLoud: number }> => events;

/** Opens a device id that does not exist: answers the device that opened and whether it fell back. */
export async function openMissingDevice(): Promise<{ device: string; fellBack: boolean }> {
  const wanted: MicInput = { inputDeviceId: 'no-such-microphone', echoCancellation: true, noiseSuppressionMode: 'rnnoise', agc: true };
  const opened = await acquireCaptureStream(wanted, null);
  opened.stream.getTracks().forEach((track) => track.stop());
  return { device: opened.input.inputDeviceId, fellBack: opened.fellBack };
}
