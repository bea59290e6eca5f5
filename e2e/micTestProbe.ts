// What the microphone-test e2e test loads into the page: the five-second test on the fake microphone.
import { startMicTest } from '../web/voice/settings/micTestSession';

/** Runs the test to its end; answers how long it recorded, the highest level shown and what played. */
export async function runMicTest(): Promise<{ recordedMs: number; peakLevel: number; bytes: number; played: boolean; lastLevel: number }> {
  let peakLevel = 0;
  let lastLevel = -1;
  const started = performance.now();
  const session = await startMicTest({
    input: { inputDeviceId: 'default', echoCancellation: true, noiseSuppressionMode: 'rnnoise', agc: true },
    micVolume: 100,
    outputDeviceId: 'default',
    onLevel: (level) => {
      peakLevel = Math.max(peakLevel, level);
      lastLevel = level;
    },
  });
  const recording = await session.done;
  const recordedMs = performance.now() - started;
  if (!recording) return { recordedMs, peakLevel, bytes: 0, played: false, lastLevel };
  const played = !recording.audio.paused;
  recording.audio.pause();
  URL.revokeObjectURL(recording.url);
  return { recordedMs, peakLevel, bytes: recording.bytes, played, lastLevel };
}
