import { useParams } from 'react-router';
import { useDmChannelsStore } from '../data/stores/useDmChannelsStore';
import { ChannelPage } from '../messages/ChannelPage';
import { PanelHeader, RightPanelToggle } from '../ui/panels';
import { dmConversationTitle } from './dmConversations';

/** The open conversation: its title, its feed and composer. */
export function DmChannelOutlet() {
  const { channelId = '' } = useParams();
  const conversation = useDmChannelsStore((state) => (Object.hasOwn(state.byId, channelId) ? state.byId[channelId] : undefined));
  return (
    <>
      <PanelHeader>
        <span className="DmChannelOutlet-title">{conversation ? dmConversationTitle(conversation) : ''}</span>
        <RightPanelToggle />
      </PanelHeader>
      <ChannelPage serverId="0" channelId={channelId} />
    </>
  );
}
