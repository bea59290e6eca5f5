// A server's route: its page, the open channel's place in it, and their loaders.
export { ServerPage, type ServerOutletContext } from './ServerPage';
export { ChannelOutlet } from './ChannelOutlet';
export { serverLoader, serverShouldRevalidate, serverStartLoader } from './serverRoute';
export { channelLoader } from '../../servers/channelRoute';
