export { Spinner, type SpinnerProps } from './Spinner';
export { WaveLoader, type WaveLoaderProps } from './WaveLoader';
export { WAVE_PATHS, type WaveCurve } from '../../assets/wavePaths';
