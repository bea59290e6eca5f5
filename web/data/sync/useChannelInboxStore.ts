import { create } from 'zustand';
import { entityStore, type EntityState } from '../helpers/entityStore';

/** A channel's unread state in its server's inbox; `id` is the channel id. */
export interface ChannelInboxEntry {
  id: string;
  serverId: string;
  hasUnreadMentions: boolean;
  /** "0" when nothing was read. */
  lastReadMessageId: string;
}

/** Filled by the channel-inbox pulls only. */
export const useChannelInboxStore = create<EntityState<ChannelInboxEntry>>()((set, get) => entityStore<ChannelInboxEntry>(set, get));
