import { ApiError, ApiErrorCode } from '../data/api/apiErrors';
import type { Server } from '../data/stores/useServersStore';
import { objectStoreUrl } from '../ui/avatar/objectStoreUrl';

// Readings of a stored server record: its picture addresses, privacy, age and what the user may do with it.

const DAY_MS = 86_400_000;

export const JoinRequestStatus = { Unspecified: 0, Pending: 1, Approved: 2, Rejected: 3, Withdrawn: 4 } as const;

export type ServerJoinState = 'blocked' | 'open' | 'pending' | 'apply' | 'join';

function objectStoreAddress(folder: string, serverId: string | undefined, file: string | null | undefined): string | undefined {
  if (!serverId || !file) return undefined;
  if (file.startsWith('data:') || file.startsWith('http')) return file;
  return `${objectStoreUrl()}/${folder}/${encodeURIComponent(serverId)}/${encodeURIComponent(file)}.webp`;
}

/** The uploaded avatar's address: the object store's /icons/{server}/{icon}.webp, or the value when it is an address. */
export const serverIconUrl = (serverId: string | undefined, icon: string | null | undefined) => objectStoreAddress('icons', serverId, icon);

/** The uploaded cover's address, like `serverIconUrl` under /covers/. */
export const serverCoverUrl = (serverId: string | undefined, cover: string | null | undefined) => objectStoreAddress('covers', serverId, cover);

export const isPrivateServer = (server: Pick<Server, 'visibility'>): boolean => Number(server.visibility) === 2;

/** Whole days since the server was made; 0 when the time is missing or unreadable. */
export function serverAgeDays(createdAt: string | undefined, now = Date.now()): number {
  const made = createdAt ? Date.parse(createdAt) : NaN;
  if (!Number.isFinite(made)) return 0;
  return Math.max(0, Math.trunc((now - made) / DAY_MS));
}

export function serverJoinState(server: Server): ServerJoinState {
  const viewer = server.viewer;
  if (viewer?.is_banned) return 'blocked';
  if (viewer?.is_member) return 'open';
  if (Number(viewer?.request_status) === JoinRequestStatus.Pending) return 'pending';
  return isPrivateServer(server) ? 'apply' : 'join';
}

export function isServerNotFound(error: unknown): boolean {
  if (error instanceof ApiError && error.code === ApiErrorCode.NOT_FOUND) return true;
  const message = error instanceof Error ? error.message.toLowerCase() : '';
  return message.includes('not found') || message.includes('not_found');
}
