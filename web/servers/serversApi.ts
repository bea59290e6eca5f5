import { apiRequest } from '../data/api/apiRequest';
import { normalizeRole, type MemberRole } from '../data/permissions/memberRole';
import { permissionsAfterRoleChange } from '../data/permissions/permission';
import { useMembershipsStore } from '../data/stores/useMembershipsStore';
import { useServersStore, type Server } from '../data/stores/useServersStore';
import { addMembership, markServerLeft, openGeneration } from './serverMemberships';

const serverPath = (serverId: string) => `/api/v1/servers/${encodeURIComponent(serverId)}`;
const myServerPath = (serverId: string) => `/api/users/@me/servers/${encodeURIComponent(serverId)}`;

// The newest list load whose reply was applied.
let newestAppliedList = 0;

/** A reply's membership flag applied, unless the server was left while the reply was on its way. */
function followMembership(server: Server, left: ReadonlySet<string>): void {
  const isMember = server.viewer?.is_member;
  if (isMember === true && !left.has(server.id)) addMembership(server.id);
  else if (isMember === false) useMembershipsStore.getState().remove(server.id);
}

export async function fetchServer(serverId: string): Promise<Server> {
  const generation = openGeneration();
  try {
    const server = (await apiRequest({ method: 'GET', path: serverPath(serverId) })) as Server;
    useServersStore.getState().addOrUpdate(server);
    followMembership(server, generation.left);
    return server;
  } finally {
    generation.close();
  }
}

export interface ServerSearch {
  query?: string;
  tags?: readonly string[];
  pageSize?: number;
  offset?: number;
}

export async function searchServers({ query, tags, pageSize, offset }: ServerSearch = {}): Promise<{ servers: Server[]; totalCount: number }> {
  const params = new URLSearchParams();
  if (query?.trim()) params.append('query', query.trim());
  for (const tag of tags ?? []) params.append('tags', tag);
  if (pageSize !== undefined) params.append('page_size', String(pageSize));
  if (offset !== undefined) params.append('offset', String(offset));
  const search = params.toString();
  const generation = openGeneration();
  try {
    const reply = (await apiRequest({ method: 'GET', path: `/api/v1/servers${search ? `?${search}` : ''}` })) as { servers?: Server[]; total_count?: number | string };
    const servers = reply.servers ?? [];
    useServersStore.getState().addOrUpdateMany(servers);
    // A search only adds memberships, and never one left while it ran.
    for (const server of servers) if (server.viewer?.is_member === true && !generation.left.has(server.id)) addMembership(server.id);
    return { servers, totalCount: reply.total_count !== undefined ? Number(reply.total_count) : servers.length };
  } finally {
    generation.close();
  }
}

export async function updateServer(serverId: string, patch: Partial<Server>): Promise<Server> {
  const server = (await apiRequest({ method: 'PATCH', path: serverPath(serverId), body: JSON.stringify(patch) })) as Server;
  useServersStore.getState().addOrUpdate(server);
  return server;
}

/** Deletes the server; the caller navigates itself, so the server-left listeners are not told. */
export async function deleteServer(serverId: string): Promise<void> {
  await apiRequest({ method: 'DELETE', path: serverPath(serverId) });
  useServersStore.getState().remove(serverId);
  useMembershipsStore.getState().remove(serverId);
}

/**
 * The user's servers. Only the newest list reply is applied; servers left while it was on its
 * way stay left, memberships added meanwhile stay (after the listed ones), and a membership the
 * reply no longer lists counts as left.
 */
export async function loadMyServers(): Promise<Server[]> {
  const generation = openGeneration();
  try {
    const reply = (await apiRequest({ method: 'GET', path: '/api/users/@me/servers' })) as { servers?: Server[] };
    const servers = (reply.servers ?? []).filter((server) => !generation.left.has(server.id));
    if (generation.number > newestAppliedList) {
      newestAppliedList = generation.number;
      const { byId } = useServersStore.getState();
      useServersStore.getState().addOrUpdateMany(servers.map((server) => ({ ...byId[server.id], ...server })));
      const before = useMembershipsStore.getState().ids;
      const listed = servers.map((server) => server.id);
      const kept = [...generation.added].filter((id) => useMembershipsStore.getState().has(id));
      const ids = [...listed, ...kept];
      useMembershipsStore.getState().setAll(ids);
      for (const id of before) if (!ids.includes(id)) markServerLeft(id);
    }
    return servers;
  } finally {
    generation.close();
  }
}

/** Joins a server; the caller updates the stores. A reply carrying `code` or `message` is a failure. */
export async function joinServer(serverId: string): Promise<void> {
  const reply = (await apiRequest({ method: 'PUT', path: myServerPath(serverId) })) as Record<string, unknown> | null;
  if (reply && typeof reply === 'object' && ('code' in reply || 'message' in reply)) {
    throw new Error(typeof reply.message === 'string' && reply.message ? reply.message : 'join_failed');
  }
}

/** Leaves a server; the membership goes when the service's member-removed event arrives. */
export async function leaveServer(serverId: string): Promise<void> {
  await apiRequest({ method: 'DELETE', path: myServerPath(serverId) });
}

/** The signed-in member's permissions after the service changed their role or voice grants. */
export function applyOwnMemberUpdate(serverId: string, role: MemberRole | number, canUseGlobalVoice: boolean, canUseGroupVoice: boolean): void {
  const server = useServersStore.getState().getById(serverId);
  const permissions = permissionsAfterRoleChange(normalizeRole(role), canUseGlobalVoice, canUseGroupVoice);
  if (server && permissions !== null) useServersStore.getState().addOrUpdate({ ...server, permissions });
}
