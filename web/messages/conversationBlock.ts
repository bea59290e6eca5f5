import type { TFunction } from 'i18next';
import { useBlocksStore, useDmChannelsStore } from '../data';

/** The other person of a direct conversation: its first recipient; none outside one. */
export function conversationPeerId(channelId: string): string | undefined {
  return useDmChannelsStore.getState().byId[channelId]?.recipients[0]?.id;
}

/** Whether the signed-in user has blocked the other person of this direct conversation. */
export function useBlockedByMe(channelId: string): boolean {
  const peerId = useDmChannelsStore((state) => state.byId[channelId]?.recipients[0]?.id);
  return useBlocksStore((state) => !!peerId && Object.hasOwn(state.byId, peerId));
}

/**
 * Why the service refused a message in a direct conversation: the user's own block, else the
 * other person's; undefined outside a direct conversation.
 */
export function refusedConversationText(t: TFunction, channelId: string): string | undefined {
  const peerId = conversationPeerId(channelId);
  if (peerId === undefined) return undefined;
  return t(Object.hasOwn(useBlocksStore.getState().byId, peerId) ? 'userBlock.blockedByMe' : 'userBlock.blockedByPeer');
}
