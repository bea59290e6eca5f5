export { ProgressBar, type ProgressBarProps } from './ProgressBar';
export { VolumeSlider, type VolumeSliderProps } from './VolumeSlider';
export { useVolumeMuteToggle } from './useVolumeMuteToggle';
export { volumeIconName } from './volumeIconName';
