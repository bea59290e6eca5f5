export { DmChannelOutlet } from './DmChannelOutlet';
export { directLoader, directShouldRevalidate } from './directLoader';
export { useOpenDm } from './useOpenDm';
