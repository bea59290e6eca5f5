import { create } from 'zustand';
import { entityStore, type EntityState } from '../helpers/entityStore';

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
}

export const useDmChannelsStore = create<EntityState<DmConversation>>()((set, get) => entityStore<DmConversation>(set, get));
