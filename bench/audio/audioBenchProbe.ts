// What the audio benchmark loads into the page: the room adapter's microphone pipeline on the
// fake microphone, with RNNoise and the voice-activity detector on or off, and the latency it
// adds. A stand-in room takes the published track and plays it muted, so that the graph runs
// exactly as in a call without a media server.
import type { Room } from 'livekit-client';
import { VAD_ASSETS } from '../../web/assets/vad';
import { useUserSettingsStore } from '../../web/platform/settings/useUserSettingsStore';
import { LiveKitAudioAdapter } from '../../web/voice/microphone/LiveKitAudioAdapter';
import { RNNOISE_LATENCY_SEC } from '../../web/voice/noise/noiseSuppression';
import { SILERO_FRAME_SAMPLES, SileroVad } from '../../web/voice/vad/sileroVad';
import { vadDelaySeconds } from '../../web/voice/vad/vadGate';

let adapter: LiveKitAudioAdapter | null = null;
let sink: HTMLAudioElement | null = null;

function standInRoom(): Room {
  const quiet = { on: () => undefined, off: () => undefined };
  return {
    ...quiet,
    options: {},
    switchActiveDevice: async () => true,
    localParticipant: {
      ...quiet,
      permissions: { canPublish: true },
      getTrackPublication: () => undefined,
      async publishTrack(track: { mediaStreamTrack: MediaStreamTrack }) {
        sink = new Audio();
        sink.srcObject = new MediaStream([track.mediaStreamTrack]);
        sink.muted = true;
        await sink.play();
      },
    },
  } as unknown as Room;
}

/** Runs the pipeline with RNNoise and the detector each on or off; answers the noise-suppression status. */
export async function startPipeline({ rnnoise, vad }: { rnnoise: boolean; vad: boolean }): Promise<string> {
  stopPipeline();
  useUserSettingsStore.setState((state) => {
    state.settings.livekit.microphoneNoiseSuppression = rnnoise ? 'rnnoise' : 'off';
    state.settings.livekit.microphoneVadEnabled = vad;
  });
  adapter = new LiveKitAudioAdapter();
  adapter.attach(standInRoom());
  await adapter.whenMicSettled();
  if (rnnoise) {
    // Wait for the RNNoise node's readiness (the status the settings show).
    for (let i = 0; i < 200 && useUserSettingsStore.getState().noiseSuppressionStatus !== 'ready'; i += 1) {
      await new Promise((settled) => setTimeout(settled, 50));
    }
  }
  return useUserSettingsStore.getState().noiseSuppressionStatus;
}

export function stopPipeline(): void {
  if (sink) {
    // A paused element still holds its stream and keeps an output running.
    sink.pause();
    (sink.srcObject as MediaStream | null)?.getTracks().forEach((track) => track.stop());
    sink.srcObject = null;
  }
  sink = null;
  adapter?.detach();
  adapter = null;
}

/** Latency the graph adds with both on, in ms: the voice-activity delay (which absorbs RNNoise's) and RNNoise itself. */
export const addedLatencyMs = (): { delayMs: number; rnnoiseMs: number; totalMs: number } => {
  const delay = vadDelaySeconds(true, true);
  return { delayMs: delay * 1000, rnnoiseMs: RNNOISE_LATENCY_SEC * 1000, totalMs: (delay + RNNOISE_LATENCY_SEC) * 1000 };
};

/**
 * Milliseconds the detector's model takes for one frame on the page's main thread, under the
 * application's engine flags: seeded noise at a few levels, after a warm-up.
 */
export async function modelMsPerFrame(): Promise<number> {
  const model = SileroVad.fromOnnx(await (await fetch(VAD_ASSETS.model)).arrayBuffer());
  let seed = 1;
  const frames = Array.from({ length: 40 }, (_, index) =>
    Float32Array.from({ length: SILERO_FRAME_SAMPLES }, () => {
      seed = (Math.imul(seed, 1664525) + 1013904223) >>> 0;
      return (seed / 2 ** 32 - 0.5) * 0.01 * (1 + (index % 8) * 10);
    }),
  );
  const run = (count: number) => {
    for (let i = 0; i < count; i += 1) model.speechProbability(frames[i % frames.length]);
  };
  run(300);
  const count = 1000;
  const started = performance.now();
  run(count);
  return (performance.now() - started) / count;
}
