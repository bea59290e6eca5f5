import { useParams } from 'react-router';
import { useChannelLocksStore } from '../data/stores/useChannelLocksStore';
import { Composer } from './Composer';

/**
 * The composer of the conversation the route has open: nothing while no conversation is open or
 * while the open channel is locked or age-restricted (there is nothing to write into then).
 */
export function MessageComposer() {
  const { serverId = '0', channelId, roomId } = useParams();
  const blocked = useChannelLocksStore((state) => !!channelId && (!!state.blocks[channelId] || (!!roomId && !!state.blocks[roomId])));
  if (!channelId || blocked) return null;
  // A composer of its own per conversation: a draft never goes to another one.
  return <Composer key={channelId} serverId={serverId} channelId={channelId} />;
}
