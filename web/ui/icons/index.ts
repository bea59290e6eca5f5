export { ControlIcon, type ControlIconSize } from './ControlIcon';
export { Icon, type IconSize } from './Icon';
export { ImageIcon, type ImageIconSize } from './ImageIcon';
