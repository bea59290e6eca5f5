import { create } from 'zustand';
import { entityStore, type EntityState } from '../helpers/entityStore';

/** Whether a server (its id) has unread mentions; filled by the personal-state sync. */
export interface ServerInboxEntry {
  id: string;
  hasUnreadMentions: boolean;
}

export const useServerInboxStore = create<EntityState<ServerInboxEntry>>()((set, get) => entityStore<ServerInboxEntry>(set, get));
