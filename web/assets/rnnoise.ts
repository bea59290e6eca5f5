// RNNoise for the noise-suppression worklet: the processor's source, registered from a
// blob URL, and the module in two builds; the library's loader takes the SIMD build where
// the engine supports it.
import plainWasm from '@sapphi-red/web-noise-suppressor/rnnoise.wasm?url';
import simdWasm from '@sapphi-red/web-noise-suppressor/rnnoise_simd.wasm?url';
import workletSource from '@sapphi-red/web-noise-suppressor/rnnoiseWorklet.js?raw';
import { assetUrl } from './assetUrl';

/** fetch()-able URLs, under the names the library's loader takes them. */
export const RNNOISE_WASM = { url: assetUrl(plainWasm), simdUrl: assetUrl(simdWasm) } as const;

export const RNNOISE_WORKLET_SOURCE: string = workletSource;
