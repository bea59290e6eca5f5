import { create } from 'zustand';
import { entityStore, type EntityState } from '../helpers/entityStore';
import type { Channel } from '../records/channels';

export interface DmRecipient {
  id: string;
  username: string;
  displayName?: string;
  avatar?: string;
}

/** A direct conversation with its unread state. */
export interface DmConversation {
  id: string;
  name: string;
  recipients: DmRecipient[];
  unreadCount: number;
  unreadMentionCount: number;
  /** "0" when nothing was read. */
  lastReadMessageId: string;
  /** The last message's time as a decimal text, "0" without messages: the list's order. */
  lastMessageAt: string;
}

/** A direct channel as a conversation with nothing unread. */
export function toDmConversation(channel: Channel): DmConversation {
  return {
    id: channel.id,
    name: channel.name,
    recipients: channel.recipients.map(({ id, username, displayName, avatar }) => ({ id, username, displayName, avatar })),
    unreadCount: 0,
    unreadMentionCount: 0,
    lastReadMessageId: '0',
    lastMessageAt: channel.lastMessageAt || '0',
  };
}

export const useDmChannelsStore = create<EntityState<DmConversation>>()((set, get) => entityStore<DmConversation>(set, get));
