// What the voice-activity e2e test loads into the page: the detector on the fake microphone,
// recording when it reports speech, and the capture fallback on a device that does not exist.
import { acquireCaptureStream, type MicInput } from '../web/voice/microphone/micCapture';
import { createAudioContext } from '../web/voice/noise/audioContext';
import { createVadDetector, destroyVadDetector, VadScripts } from '../web/voice/vad/vadDetector';

const events: Array<{ speaking: boolean; at: number }> = [];

/** Starts the detector on the fake microphone; answers when it listens. */
export async function startDetector(): Promise<void> {
  const stream = await navigator.mediaDevices.getUserMedia({ audio: true });
  const { context } = createAudioContext();
  const detector = await createVadDetector({
    context,
    stream,
    scripts: new VadScripts(),
    threshold: 0.6,
    onSpeech: (speaking) => events.push({ speaking, at: performance.now() / 1000 }),
  });
  await detector.start();
  (window as unknown as { vornDetector: unknown }).vornDetector = { detector, destroy: () => destroyVadDetector(detector) };
}

export const speechEvents = (): Array<{ speaking: boolean; at: number }> => events;

/** Opens a device id that does not exist: answers the device that opened and whether it fell back. */
export async function openMissingDevice(): Promise<{ device: string; fellBack: boolean }> {
  const wanted: MicInput = { inputDeviceId: 'no-such-microphone', echoCancellation: true, noiseSuppressionMode: 'rnnoise', agc: true };
  const opened = await acquireCaptureStream(wanted, null);
  opened.stream.getTracks().forEach((track) => track.stop());
  return { device: opened.input.inputDeviceId, fellBack: opened.fellBack };
}
