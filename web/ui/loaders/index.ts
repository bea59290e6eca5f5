export { Spinner, type SpinnerProps } from './Spinner';
export { WaveLoader, type WaveLoaderProps } from './WaveLoader';
export { WAVE_PATHS, WAVE_CURVES, WAVE_VIEW_WIDTH, WAVE_VIEW_HEIGHT, buildWavePath, type WaveCurve, type WavePath } from './wavePaths';
