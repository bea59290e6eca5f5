import { create } from 'zustand';
import { IdList, RecordMap } from '../messages/postCollection';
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

interface MembersState {
  /**
   * Persistent collections (a change copies only the pieces it touches), so one realtime member
   * update costs the same on a server of ten members or of ten thousand. `ids` holds the same ids
   * as `byId`, in the order of the list they came from.
   */
  byId: RecordMap<ServerMember>;
  ids: IdList;
  /** The server the user has open. */
  activeServerId: string | null;
  /** The server whose members are held. */
  loadedServerId: string | null;
  getById: (id: string) => ServerMember | undefined;
  /** Replaces the member whole where it stands; a new id goes to the end. */
  addOrUpdate: (member: ServerMember) => void;
  remove: (id: string) => void;
  clear: () => void;
  setActiveServerId: (serverId: string | null) => void;
  /** The members of one server, replacing all held ones: a repeated id keeps its first place and its last record. */
  replaceMembersOf: (serverId: string, members: readonly ServerMember[]) => void;
}

/** The held members in list order. */
export const heldMembers = (state: Pick<MembersState, 'byId' | 'ids'>): ServerMember[] => {
  const members: ServerMember[] = [];
  for (const id of state.ids) members.push(state.byId.get(id)!);
  return members;
};

export const useMembersStore = create<MembersState>()((set, get) => ({
  byId: RecordMap.empty<ServerMember>(),
  ids: IdList.of([]),
  activeServerId: null,
  loadedServerId: null,
  getById: (id) => get().byId.get(id),
  addOrUpdate: (member) => {
    const { byId, ids } = get();
    set({ byId: byId.set(member.id, member), ids: byId.has(member.id) ? ids : ids.push(member.id) });
  },
  remove: (id) => {
    const { byId, ids } = get();
    if (byId.has(id)) set({ byId: byId.delete(id), ids: ids.without(id) });
  },
  clear: () => set({ byId: RecordMap.empty<ServerMember>(), ids: IdList.of([]) }),
  setActiveServerId: (activeServerId) => set({ activeServerId }),
  replaceMembersOf: (serverId, list) => {
    const byId = new Map<string, ServerMember>();
    for (const member of list) byId.set(member.id, member);
    // One update: the members and the server they belong to change together.
    set({ byId: RecordMap.of(byId), ids: IdList.of(byId.keys()), loadedServerId: serverId });
  },
}));
