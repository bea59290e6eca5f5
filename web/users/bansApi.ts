import { apiRequest } from '../data/api/apiRequest';
import { MemberRole, normalizeRole } from '../data/permissions/memberRole';
import { serverRoleFromJSON } from '../data/records/serverRoles';
import { User } from '../data/records/users';

// A server's bans: the record, and the three calls. None changes a store: the realtime member
// removal and the tab's reloads bring the new state.

export interface ServerBan {
  /** The banned user's id. */
  id: string;
  user: User;
  roleAtBan: MemberRole;
  bannedBy: string;
  bannedAt: string;
  reason: string;
}

type Entry = Record<string, unknown>;
const read = (entry: Entry, snake: string, camel: string): unknown => (entry[snake] !== undefined ? entry[snake] : entry[camel]);
const text = (value: unknown): string => (typeof value === 'string' ? value : value === undefined || value === null ? '' : String(value));

export function toServerBan(entry: Entry): ServerBan {
  const user = User.fromJSON(entry.user ?? {});
  const role = read(entry, 'role_at_ban', 'roleAtBan');
  return {
    id: user.id,
    user,
    roleAtBan: role === undefined || role === null ? MemberRole.Unspecified : normalizeRole(serverRoleFromJSON(role)),
    bannedBy: text(read(entry, 'banned_by', 'bannedBy')),
    bannedAt: text(read(entry, 'banned_at', 'bannedAt')),
    reason: text(entry.reason),
  };
}

const bansPath = (serverId: string) => `/api/v1/servers/${encodeURIComponent(serverId)}/bans`;

/** No reason is sent: the reason shown is the one the service keeps. */
export async function banMember(serverId: string, userId: string): Promise<void> {
  await apiRequest({ method: 'PUT', path: `${bansPath(serverId)}/${encodeURIComponent(userId)}`, body: '{}' });
}

export async function unbanMember(serverId: string, userId: string): Promise<void> {
  await apiRequest({ method: 'DELETE', path: `${bansPath(serverId)}/${encodeURIComponent(userId)}` });
}

export async function listBans(serverId: string): Promise<ServerBan[]> {
  const reply = (await apiRequest({ method: 'GET', path: bansPath(serverId) })) as { bans?: unknown } | null;
  return Array.isArray(reply?.bans) ? (reply.bans as Entry[]).map(toServerBan) : [];
}
