// The voice-activity detector's files. The model and the ONNX Runtime engine are copied
// from their packages to the fixed folder /vad/ by the build; ONNX Runtime's module glue
// travels as text, to be loaded from a blob URL.
import ortGlueSource from 'onnxruntime-web/ort-wasm-simd-threaded.mjs?raw';
import { assetUrl } from './assetUrl';

/** fetch()-able URLs: the folder of the model file (the legacy Silero model) and the engine. */
export const VAD_ASSETS = {
  basePath: assetUrl('/vad/'),
  model: assetUrl('/vad/silero_vad_legacy.onnx'),
  ortWasm: assetUrl('/vad/ort-wasm-simd-threaded.wasm'),
} as const;

export const ORT_GLUE_SOURCE: string = ortGlueSource;
