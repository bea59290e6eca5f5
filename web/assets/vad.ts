// The voice-activity detector's files. The model is copied from its package to the fixed
// folder /vad/ by the build; the detector's audio worklet travels as text, to be loaded from
// a blob URL.
import workletSource from '@ricky0123/vad-web/dist/vad.worklet.bundle.min.js?raw';
import { assetUrl } from './assetUrl';

/** fetch()-able URLs: the folder of the model file (the legacy Silero model) and the model. */
export const VAD_ASSETS = {
  basePath: assetUrl('/vad/'),
  model: assetUrl('/vad/silero_vad_legacy.onnx'),
} as const;

export const VAD_WORKLET_SOURCE: string = workletSource;
