// Opening the microphone: the capture constraints of the user's settings and the device
// fallbacks tried when the chosen device does not open.
import type { LivekitSettings, NoiseSuppressionMode } from '../../platform/settings/userSettingsSchema';
import { VOICE_SAMPLE_RATE } from '../noise/audioContext';

export interface MicInput {
  inputDeviceId: string;
  echoCancellation: boolean;
  noiseSuppressionMode: NoiseSuppressionMode;
  agc: boolean;
}

export interface MicState {
  enabled: boolean;
  captureConfigKey: string;
  publishConfigKey: string;
}

export function micInput(settings: LivekitSettings): MicInput {
  return {
    inputDeviceId: settings.microphoneInputDeviceId,
    echoCancellation: settings.microphoneEchoCancellation,
    noiseSuppressionMode: settings.microphoneNoiseSuppression,
    agc: settings.microphoneAgc,
  };
}

const isDefaultDevice = (deviceId: string) => deviceId === '' || deviceId === 'default';

export function micCaptureConstraints(input: MicInput): MediaTrackConstraints {
  return {
    deviceId: isDefaultDevice(input.inputDeviceId) ? 'default' : { exact: input.inputDeviceId },
    echoCancellation: input.echoCancellation,
    noiseSuppression: input.noiseSuppressionMode === 'browser',
    autoGainControl: input.agc,
    sampleRate: VOICE_SAMPLE_RATE,
  };
}

export const captureConfigKey = (input: MicInput): string => JSON.stringify(micCaptureConstraints(input));

export const publishConfigKey = (settings: LivekitSettings): string => JSON.stringify({ dtx: settings.microphoneCodecDtx });

export function buildMicState(settings: LivekitSettings): MicState {
  return {
    enabled: settings.microphoneEnabled,
    captureConfigKey: captureConfigKey(micInput(settings)),
    publishConfigKey: publishConfigKey(settings),
  };
}

/** Inputs tried after the wanted one fails: the last one that opened, then the default device. */
export function captureFallbacks(wanted: MicInput, lastOpened: MicInput | null): MicInput[] {
  const fallbacks: MicInput[] = [];
  if (lastOpened && lastOpened.inputDeviceId !== wanted.inputDeviceId) fallbacks.push(lastOpened);
  if (wanted.inputDeviceId !== 'default') fallbacks.push({ ...wanted, inputDeviceId: 'default' });
  return fallbacks;
}

export interface OpenedCapture {
  stream: MediaStream;
  input: MicInput;
  /** Set when a fallback opened instead of the wanted input. */
  fellBack: boolean;
}

export type OpenMicrophone = (constraints: MediaTrackConstraints) => Promise<MediaStream>;

export const openMicrophone: OpenMicrophone = (constraints) => navigator.mediaDevices.getUserMedia({ audio: constraints });

/** Opens the wanted input, else the first fallback that opens; when none does, fails with the first error. */
export async function acquireCaptureStream(
  wanted: MicInput,
  lastOpened: MicInput | null,
  open: OpenMicrophone = openMicrophone,
): Promise<OpenedCapture> {
  try {
    return { stream: await open(micCaptureConstraints(wanted)), input: wanted, fellBack: false };
  } catch (firstError) {
    for (const fallback of captureFallbacks(wanted, lastOpened)) {
      try {
        const stream = await open(micCaptureConstraints(fallback));
        console.warn('[LiveKitAudioAdapter] микрофон недоступен, откат на', fallback.inputDeviceId);
        return { stream, input: fallback, fellBack: true };
      } catch {
        // try the next one
      }
    }
    throw firstError;
  }
}
