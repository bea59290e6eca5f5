import { useParams } from 'react-router';
import { ChannelPage } from '../messages/ChannelPage';

/** The open conversation's message page. */
export function DmChannelOutlet() {
  const { channelId = '' } = useParams();
  return <ChannelPage serverId="0" channelId={channelId} />;
}
