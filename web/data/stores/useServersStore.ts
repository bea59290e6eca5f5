import { create } from 'zustand';
import { entityStore, type EntityState } from '../helpers/entityStore';

/** A server as the REST API sends it (snake_case, kept raw). */
export interface Server {
  id: string;
  name?: string;
  description?: string;
  icon?: string | null;
  cover?: string | null;
  icon_sprite?: { icon_id?: string; icon_color?: string } | null;
  tags?: string[];
  visibility?: number | string;
  owner_id?: string;
  /** The server's handle, shown after "@". */
  vornid?: string;
  /** IANA time-zone name. */
  timezone?: string;
  preferred_locale?: string;
  created_at?: string;
  member_count?: number | string;
  online_count?: number | string;
  /** The signed-in user's permission bits on this server, as a decimal text. */
  permissions?: string;
  viewer?: { is_member?: boolean; is_banned?: boolean; request_status?: string | number };
  [member: string]: unknown;
}

export const useServersStore = create<EntityState<Server>>()((set, get) => entityStore<Server>(set, get));
