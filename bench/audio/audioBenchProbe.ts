// What the audio benchmark loads into the page: the microphone graph on the fake microphone,
// with RNNoise and the voice-activity detector on or off, and the latency it adds.
import { useUserSettingsStore } from '../../web/shell/settings/useUserSettingsStore';
import { MicrophoneGraph } from '../../web/voice/microphone/micGraph';
import { RNNOISE_LATENCY_SEC } from '../../web/voice/noise/noiseSuppression';
import { vadDelaySeconds } from '../../web/voice/vad/vadGate';

let graph: MicrophoneGraph | null = null;
let sink: HTMLAudioElement | null = null;

/** Builds the graph with RNNoise and the detector on (or both off) and plays its track; answers the noise-suppression status. */
export async function startPipeline(processing: boolean): Promise<string> {
  await stopPipeline();
  useUserSettingsStore.setState((state) => {
    state.settings.livekit.microphoneNoiseSuppression = processing ? 'rnnoise' : 'off';
    state.settings.livekit.microphoneVadEnabled = processing;
  });
  const capture = await navigator.mediaDevices.getUserMedia({ audio: true });
  graph = new MicrophoneGraph();
  const track = graph.build(capture);
  sink = new Audio();
  sink.srcObject = new MediaStream([track]);
  sink.muted = true;
  await sink.play();
  if (processing) {
    // Wait for the RNNoise node's readiness (the status the settings show).
    for (let i = 0; i < 200 && useUserSettingsStore.getState().noiseSuppressionStatus !== 'ready'; i += 1) {
      await new Promise((settled) => setTimeout(settled, 50));
    }
  }
  return useUserSettingsStore.getState().noiseSuppressionStatus;
}

export async function stopPipeline(): Promise<void> {
  sink?.pause();
  sink = null;
  await graph?.destroy();
  graph = null;
}

/** Latency the graph adds with both on, in ms: the voice-activity delay (which absorbs RNNoise's) and RNNoise itself. */
export const addedLatencyMs = (): { delayMs: number; rnnoiseMs: number; totalMs: number } => {
  const delay = vadDelaySeconds(true, true);
  return { delayMs: delay * 1000, rnnoiseMs: RNNOISE_LATENCY_SEC * 1000, totalMs: (delay + RNNOISE_LATENCY_SEC) * 1000 };
};
