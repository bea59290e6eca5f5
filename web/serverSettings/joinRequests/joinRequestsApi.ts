import { apiRequest } from '../../data/api/apiRequest';
import { ApiError, ApiErrorCode } from '../../data/api/apiErrors';
import { User } from '../../data/records/users';

export interface JoinRequest {
  id: string;
  serverId: string;
  user: User;
  createdAt: string;
}

export const JoinRequestSortOrder = {
  CREATED_AT_DESC: 'JOIN_REQUEST_SORT_CREATED_AT_DESC',
  CREATED_AT_ASC: 'JOIN_REQUEST_SORT_CREATED_AT_ASC',
  USERNAME_ASC: 'JOIN_REQUEST_SORT_USERNAME_ASC',
  USERNAME_DESC: 'JOIN_REQUEST_SORT_USERNAME_DESC',
} as const;
export type JoinRequestSortOrder = (typeof JoinRequestSortOrder)[keyof typeof JoinRequestSortOrder];

const requestsPath = (serverId: string) => `/api/v1/servers/${encodeURIComponent(serverId)}/join-requests`;

const textOf = (value: unknown) => (typeof value === 'string' ? value : '');

/** A join request from a reply in snake_case or camelCase. */
export function toJoinRequest(raw: unknown): JoinRequest {
  const value = (raw && typeof raw === 'object' ? raw : {}) as Record<string, unknown>;
  return {
    id: textOf(value.id),
    serverId: textOf(value.server_id ?? value.serverId),
    user: User.fromJSON(value.user ?? {}),
    createdAt: textOf(value.created_at ?? value.createdAt),
  };
}

export function requestToJoin(serverId: string): Promise<unknown> {
  return apiRequest({ method: 'POST', path: requestsPath(serverId), body: JSON.stringify({ server_id: serverId }) });
}

export async function withdrawJoinRequest(serverId: string): Promise<void> {
  await apiRequest({ method: 'DELETE', path: `${requestsPath(serverId)}/me` });
}

export interface JoinRequestPage {
  requests: JoinRequest[];
  totalCount: number;
  nextPageToken: string;
}

export async function listJoinRequests(
  serverId: string,
  { sort = JoinRequestSortOrder.CREATED_AT_DESC, pageSize, pageToken }: { sort?: JoinRequestSortOrder; pageSize?: number; pageToken?: string } = {},
): Promise<JoinRequestPage> {
  const params = new URLSearchParams();
  if (sort) params.append('sort', sort);
  if (pageSize !== undefined) params.append('page_size', String(pageSize));
  if (pageToken) params.append('page_token', pageToken);
  const query = params.toString();
  const reply = ((await apiRequest({ method: 'GET', path: `${requestsPath(serverId)}${query ? `?${query}` : ''}` })) ?? {}) as Record<string, unknown>;
  const total = reply.total_count ?? reply.totalCount;
  const next = reply.next_page_token ?? reply.nextPageToken;
  return {
    requests: Array.isArray(reply.requests) ? reply.requests.map(toJoinRequest) : [],
    totalCount: typeof total === 'number' ? total : 0,
    nextPageToken: next === undefined || next === null ? '' : String(next),
  };
}

export async function approveJoinRequest(serverId: string, requestId: string): Promise<void> {
  await apiRequest({ method: 'POST', path: `${requestsPath(serverId)}/${encodeURIComponent(requestId)}/approve`, body: '{}' });
}

export async function rejectJoinRequest(serverId: string, requestId: string): Promise<void> {
  await apiRequest({ method: 'POST', path: `${requestsPath(serverId)}/${encodeURIComponent(requestId)}/reject`, body: '{}' });
}

export type JoinRequestBatchAction = 'batch-approve' | 'batch-reject';

/** Decides every pending request ("all") or the given ones; answers how many were processed and failed. */
export async function batchJoinRequests(serverId: string, action: JoinRequestBatchAction, target: 'all' | readonly string[]): Promise<{ processed: number; failed: number }> {
  const body = target === 'all' ? { all: true } : { request_ids: [...target] };
  const reply = ((await apiRequest({ method: 'POST', path: `${requestsPath(serverId)}/${action}`, body: JSON.stringify(body) })) ?? {}) as Record<string, unknown>;
  const number = (value: unknown) => (typeof value === 'number' ? value : 0);
  return { processed: number(reply.processed), failed: number(reply.failed) };
}

export const batchApproveJoinRequests = (serverId: string, target: 'all' | readonly string[]) => batchJoinRequests(serverId, 'batch-approve', target);
export const batchRejectJoinRequests = (serverId: string, target: 'all' | readonly string[]) => batchJoinRequests(serverId, 'batch-reject', target);

/** The request was already handled by someone else, or is gone. */
export function isJoinRequestGone(error: unknown): boolean {
  return error instanceof ApiError && (error.code === ApiErrorCode.ABORTED || error.code === ApiErrorCode.NOT_FOUND);
}
