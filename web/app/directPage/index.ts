// The direct messages' route: the page, the open conversation's place in it, and the loader.
export { DirectPage } from './DirectPage';
export { DmChannelOutlet, directLoader, directShouldRevalidate } from '../../direct';
