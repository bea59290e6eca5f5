import { create } from 'zustand';
import { entityStore, type EntityState } from '../helpers/entityStore';

/** A channel of a server's channel list as the REST API sends it; rooms sit in their channel's `children`. */
export interface ServerChannel {
  id: string;
  server_id?: string;
  /** Rooms only. */
  parent_id?: string | null;
  name?: string;
  /** A channel-type number; missing means a plain channel. */
  type?: number;
  description?: string;
  icon_sprite?: { icon_id?: string } | null;
  is_private?: boolean;
  adult_only?: boolean;
  children?: ServerChannel[];
  [member: string]: unknown;
}

/** The open server's channels. */
export const useChannelsStore = create<EntityState<ServerChannel>>()((set, get) => entityStore<ServerChannel>(set, get));
