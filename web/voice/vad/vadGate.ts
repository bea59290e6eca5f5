// The voice-activity gate's rules: when it is active, the detector's thresholds, and the delay
// that lets speech reach the gate after the detector heard it.
import type { LivekitSettings } from '../../platform/settings/userSettingsSchema';
import { RNNOISE_LATENCY_SEC } from '../noise/noiseSuppression';

export const VAD_DELAY_SEC = 0.25;
export const VAD_MAX_DELAY_SEC = 1;
export const VAD_DELAY_TC = 0.05;
export const VAD_OPEN_TC = 0.01;
export const VAD_CLOSE_TC = 0.05;
export const VAD_REDEMPTION_MS = 400;
const NEGATIVE_THRESHOLD_GAP = 0.15;

type GateSettings = Pick<LivekitSettings, 'microphoneVadEnabled' | 'microphoneActivationMode'>;

export const vadGateActive = (settings: GateSettings): boolean =>
  settings.microphoneVadEnabled && settings.microphoneActivationMode !== 'push-to-talk';

export function vadThresholds(threshold: number): { positiveSpeechThreshold: number; negativeSpeechThreshold: number } {
  const positiveSpeechThreshold = Math.min(1, Math.max(0, threshold));
  return { positiveSpeechThreshold, negativeSpeechThreshold: Math.max(0, positiveSpeechThreshold - NEGATIVE_THRESHOLD_GAP) };
}

/** The delay before the gate; the RNNoise latency is taken off while the wet path is engaged. */
export function vadDelaySeconds(gateActive: boolean, noiseSuppressionWet: boolean): number {
  if (!gateActive) return 0;
  return Math.max(0, VAD_DELAY_SEC - (noiseSuppressionWet ? RNNOISE_LATENCY_SEC : 0));
}

/** Sensitivity as the settings show it, in percent. */
export const vadSensitivityPercent = (threshold: number): number => Math.round((1 - threshold) * 100);

export function setVadGate(context: BaseAudioContext, gain: GainNode, open: boolean): void {
  gain.gain.setTargetAtTime(open ? 1 : 0, context.currentTime, open ? VAD_OPEN_TC : VAD_CLOSE_TC);
}

export function applyVadDelay(context: BaseAudioContext, delay: DelayNode, seconds: number, immediate: boolean): void {
  if (immediate) {
    delay.delayTime.cancelScheduledValues(0);
    delay.delayTime.value = seconds;
  } else {
    delay.delayTime.setTargetAtTime(seconds, context.currentTime, VAD_DELAY_TC);
  }
}
