// The voice-activity detector's model file, copied from its package to the fixed folder /vad/
// by the build.
import { assetUrl } from './assetUrl';

/** fetch()-able URLs: the folder of the model file (the legacy Silero model) and the model. */
export const VAD_ASSETS = {
  basePath: assetUrl('/vad/'),
  model: assetUrl('/vad/silero_vad_legacy.onnx'),
} as const;
