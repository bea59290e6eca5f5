import { create } from 'zustand';
import { entityStore, indexRecords, type EntityState } from '../helpers/entityStore';
import type { MemberRole } from '../permissions/memberRole';
import type { User } from '../records/users';

/** A member of the open server, keyed by user id. */
export interface ServerMember {
  /** The user's id. */
  id: string;
  user: User;
  role: MemberRole;
  canUseGlobalVoice: boolean;
  canUseGroupVoice: boolean;
  /** Empty when unknown. */
  joinedAt: string;
  tag: string;
  moderatorScopeAllChannels: boolean;
  moderatorScopeChannelIds: string[];
  /** Muted in voice for everyone. */
  voiceMuted: boolean;
}

interface MembersState extends EntityState<ServerMember> {
  /** The server the user has open. */
  activeServerId: string | null;
  /** The server whose members are held. */
  loadedServerId: string | null;
  setActiveServerId: (serverId: string | null) => void;
  /** The members of one server, replacing all held ones. */
  replaceMembersOf: (serverId: string, members: readonly ServerMember[]) => void;
}

export const useMembersStore = create<MembersState>()((set, get) => {
  const members = entityStore<ServerMember, MembersState>(set, get);
  return {
    ...members,
    activeServerId: null,
    loadedServerId: null,
    setActiveServerId: (activeServerId) => set({ activeServerId }),
    replaceMembersOf: (serverId, list) => {
      // One update: the members and the server they belong to change together.
      set({ ...indexRecords(list), loadedServerId: serverId });
    },
  };
});
