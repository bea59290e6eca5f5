import { newMember, type Community, type JoinRequestRecord, type JoinRequestStatus, type ServerRecord } from './community';
import type { Clock } from '../clock';
import { newSnowflake } from '../ids';
import type { CommunityNews } from './communityNews';
import { hasPermission, PERMISSION } from './serverJson';

/** Request statuses by the numbers the clients read in `viewer.request_status`. */
export const JOIN_REQUEST_STATUS_NUMBERS: Record<JoinRequestStatus, number> = { PENDING: 1, APPROVED: 2, REJECTED: 3, WITHDRAWN: 4 };

export const JOIN_REQUEST_SORTS = [
  'JOIN_REQUEST_SORT_CREATED_AT_DESC',
  'JOIN_REQUEST_SORT_CREATED_AT_ASC',
  'JOIN_REQUEST_SORT_USERNAME_ASC',
  'JOIN_REQUEST_SORT_USERNAME_DESC',
] as const;
export type JoinRequestSort = (typeof JOIN_REQUEST_SORTS)[number];

/** The join requests of the servers: filing, withdrawing and deciding them, and who hears of it. */
export class JoinRequests {
  constructor(
    private readonly community: Community,
    private readonly clock: Clock,
    private readonly news: CommunityNews,
  ) {}

  /** The user's newest request to the server. */
  newestOf(serverId: string, userId: string): JoinRequestRecord | undefined {
    let newest: JoinRequestRecord | undefined;
    for (const request of this.community.joinRequests.values()) {
      if (request.serverId === serverId && request.userId === userId && (!newest || request.createdAt >= newest.createdAt)) newest = request;
    }
    return newest;
  }

  /** The number `viewer.request_status` carries for the user: 0 without any request. */
  statusNumber(serverId: string, userId: string): number {
    const newest = this.newestOf(serverId, userId);
    return newest ? JOIN_REQUEST_STATUS_NUMBERS[newest.status] : 0;
  }

  pendingOf(serverId: string): JoinRequestRecord[] {
    return [...this.community.joinRequests.values()].filter((request) => request.serverId === serverId && request.status === 'PENDING');
  }

  file(server: ServerRecord, userId: string): JoinRequestRecord {
    const pending = this.newestOf(server.id, userId);
    if (pending?.status === 'PENDING') return pending;
    const now = Math.max(this.clock.now(), (pending?.createdAt ?? 0) + 1);
    const request: JoinRequestRecord = { id: newSnowflake(now), serverId: server.id, userId, createdAt: now, status: 'PENDING' };
    this.community.joinRequests.set(request.id, request);
    this.tell(server, [request]);
    return request;
  }

  withdraw(server: ServerRecord, request: JoinRequestRecord): void {
    request.status = 'WITHDRAWN';
    this.tell(server, [request]);
  }

  /** Decides pending requests: approval makes the applicant a member (unless banned meanwhile). */
  decide(server: ServerRecord, requests: readonly JoinRequestRecord[], approve: boolean): void {
    for (const request of requests) {
      request.status = approve ? 'APPROVED' : 'REJECTED';
      if (approve && !server.members.has(request.userId) && !server.bannedIds.has(request.userId)) {
        const member = newMember('SERVER_ROLE_USER', this.clock.now());
        server.members.set(request.userId, member);
        this.news.memberUpdated(server.id, request.userId, member);
      }
    }
    this.tell(server, requests);
  }

  private tell(server: ServerRecord, changed: readonly JoinRequestRecord[]): void {
    if (changed.length === 0) return;
    const handlers = [...server.members].filter(([, member]) => hasPermission(member, PERMISSION.ManageJoinRequests)).map(([id]) => id);
    this.news.joinRequestsChanged(server.id, handlers);
    for (const request of changed) this.news.myJoinRequestChanged(server.id, request.userId);
  }
}
