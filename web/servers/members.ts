import { apiRequest } from '../data/api/apiRequest';
import { MemberRole, normalizeRole } from '../data/permissions/memberRole';
import type { ServerMemberUpdatedEvent } from '../data/realtime/dispatchPayloads';
import { User } from '../data/records/users';
import { serverRoleFromJSON } from '../data/records/serverRoles';
import { useMembersStore, type ServerMember } from '../data/stores/useMembersStore';

// The member list of the open server: loads (one joined per server, newer winning), and the
// realtime member events, which are also replayed onto loads still running so that a reply
// cannot undo them.

type Entry = Record<string, unknown>;

/** The entry's value under its snake_case key, else its camelCase one. */
function read(entry: Entry, snake: string, camel: string): unknown {
  return entry[snake] !== undefined ? entry[snake] : entry[camel];
}

const textOf = (value: unknown): string => (typeof value === 'string' ? value : value === undefined || value === null ? '' : String(value));

export function toServerMember(entry: Entry): ServerMember {
  const user = User.fromJSON(entry.user ?? {});
  const scopeIds = read(entry, 'moderator_scope_channel_ids', 'moderatorScopeChannelIds');
  return {
    id: user.id,
    user,
    role: normalizeRole(serverRoleFromJSON(entry.role ?? 0)),
    canUseGlobalVoice: read(entry, 'can_use_global_voice', 'canUseGlobalVoice') === true,
    canUseGroupVoice: read(entry, 'can_use_group_voice', 'canUseGroupVoice') === true,
    joinedAt: textOf(read(entry, 'joined_at', 'joinedAt')),
    tag: textOf(entry.tag),
    moderatorScopeAllChannels: read(entry, 'moderator_scope_all_channels', 'moderatorScopeAllChannels') === true,
    moderatorScopeChannelIds: Array.isArray(scopeIds) ? scopeIds.map(String) : [],
    voiceMuted: read(entry, 'voice_muted', 'voiceMuted') === true,
  };
}

export function mergeMemberUpdate(member: ServerMember, event: ServerMemberUpdatedEvent): ServerMember {
  const role = normalizeRole(event.role);
  return {
    ...member,
    role: role === MemberRole.Unspecified ? member.role : role,
    canUseGlobalVoice: event.canUseGlobalVoice,
    canUseGroupVoice: event.canUseGroupVoice,
    tag: event.tag,
    moderatorScopeAllChannels: event.moderatorScopeAllChannels,
    moderatorScopeChannelIds: event.moderatorScopeChannelIds.map(String),
    voiceMuted: event.voiceMuted,
  };
}

type JournalChange = { kind: 'updated'; event: ServerMemberUpdatedEvent } | { kind: 'removed'; userId: string };
type JournalEntry = JournalChange & { position: number };

let loadCounter = 0;
let journalCounter = 0;
const inFlight = new Map<string, Promise<ServerMember[]>>();
const newestApplied = new Map<string, number>();
const activeLoads = new Map<number, { serverId: string; start: number }>();
const journals = new Map<string, JournalEntry[]>();

function replay(members: readonly ServerMember[], entries: readonly JournalEntry[]): ServerMember[] {
  if (entries.length === 0) return [...members];
  // Keyed by id, so replaying many events onto a long list stays linear.
  const byId = new Map(members.map((member) => [member.id, member]));
  for (const entry of entries) {
    if (entry.kind === 'removed') byId.delete(entry.userId);
    else {
      const userId = String(entry.event.userId);
      const member = byId.get(userId);
      if (member) byId.set(userId, mergeMemberUpdate(member, entry.event));
    }
  }
  // The reply's order; a Map keeps each id where it was first set.
  return [...byId.values()];
}

function finishLoad(number: number, serverId: string): void {
  activeLoads.delete(number);
  const starts = [...activeLoads.values()].filter((load) => load.serverId === serverId).map((load) => load.start);
  if (starts.length === 0) return void journals.delete(serverId);
  const oldest = Math.min(...starts);
  journals.set(serverId, (journals.get(serverId) ?? []).filter((entry) => entry.position > oldest));
}

/** GET the members; the result is applied when it is the newest load so far and the server is still the open one. */
export async function fetchMembers(serverId: string, loadNumber: number): Promise<ServerMember[]> {
  const reply = (await apiRequest({ method: 'GET', path: `/api/v1/servers/${encodeURIComponent(serverId)}/members` })) as { members?: unknown };
  const members = Array.isArray(reply?.members) ? (reply.members as Entry[]).map(toServerMember) : [];
  if ((newestApplied.get(serverId) ?? 0) >= loadNumber || useMembersStore.getState().activeServerId !== serverId) return members;
  newestApplied.set(serverId, loadNumber);
  const start = activeLoads.get(loadNumber)?.start ?? 0;
  const replayed = replay(members, (journals.get(serverId) ?? []).filter((entry) => entry.position > start));
  useMembersStore.getState().replaceMembersOf(serverId, replayed);
  return replayed;
}

function startLoad(serverId: string): Promise<ServerMember[]> {
  const number = ++loadCounter;
  activeLoads.set(number, { serverId, start: journalCounter });
  const load = fetchMembers(serverId, number).finally(() => {
    finishLoad(number, serverId);
    if (inFlight.get(serverId) === load) inFlight.delete(serverId);
  });
  inFlight.set(serverId, load);
  return load;
}

/** The running load of the server, or a new one. */
export const listMembers = (serverId: string): Promise<ServerMember[]> => inFlight.get(serverId) ?? startLoad(serverId);

/** Always a new load. */
export const refreshMembers = (serverId: string): Promise<ServerMember[]> => startLoad(serverId);

function journal(serverId: string, change: JournalChange): void {
  if (![...activeLoads.values()].some((load) => load.serverId === serverId)) return;
  const entries = journals.get(serverId) ?? [];
  entries.push({ ...change, position: ++journalCounter });
  journals.set(serverId, entries);
}

export function onServerMemberUpdated(event: ServerMemberUpdatedEvent): void {
  const serverId = String(event.serverId);
  journal(serverId, { kind: 'updated', event });
  const store = useMembersStore.getState();
  const member = store.loadedServerId === serverId ? store.getById(String(event.userId)) : undefined;
  if (member) store.addOrUpdate(mergeMemberUpdate(member, event));
}

export function onServerMemberRemoved(serverId: string, userId: string): void {
  journal(serverId, { kind: 'removed', userId });
  const store = useMembersStore.getState();
  if (store.loadedServerId === serverId) store.remove(userId);
}

/** Whether the open server's member is muted in voice for everyone. */
export const useMemberVoiceMuted = (userId: string): boolean => useMembersStore((state) => state.byId.get(userId)?.voiceMuted === true);
