import { useMemo } from 'react';
import { useDmChannelsStore, type DmConversation, type DmRecipient } from './useDmChannelsStore';

export const recipientName = (recipient: DmRecipient): string => recipient.displayName || recipient.username;

/** The recipients' names joined by ", "; the conversation's own name without recipients. */
export function dmConversationTitle(conversation: DmConversation): string {
  if (conversation.recipients.length === 0) return conversation.name;
  return conversation.recipients.map(recipientName).join(', ');
}

const lastMessageTime = (conversation: DmConversation): number => Number(conversation.lastMessageAt || 0) || 0;

/** Newest last message first; ties keep the given order. */
export function sortDmConversations(conversations: readonly DmConversation[]): DmConversation[] {
  return [...conversations].sort((a, b) => lastMessageTime(b) - lastMessageTime(a));
}

/** The unread badge's text: the count, "99+" above 99. */
export const unreadBadgeText = (count: number): string => (count > 99 ? '99+' : String(count));

export function useSortedDmConversations(): DmConversation[] {
  const ids = useDmChannelsStore((state) => state.ids);
  const byId = useDmChannelsStore((state) => state.byId);
  return useMemo(() => sortDmConversations(ids.map((id) => byId[id])), [ids, byId]);
}
