import type { MemberRecord, ServerEventRecord } from './community';
import { serverEventJson } from '../api/recordJson';
import { personalChannel } from '../realtime/channels';
import type { DispatchPayload } from '../realtime/dispatch';
import type { RealtimeHub } from '../realtime/hub';
import { memberUpdatedPayload } from './serverJson';

export const serverHintChannel = (serverId: string): string => `server_hint:${serverId}`;

/**
 * What a server's members hear of its changes: on the server's hint channel (stream type server)
 * and, for a member change, also on the member's own personal channel.
 */
export class CommunityNews {
  constructor(private readonly realtime: RealtimeHub) {}

  memberUpdated(serverId: string, userId: string, member: MemberRecord): void {
    this.toServerAndMember(serverId, userId, { server_member_updated: memberUpdatedPayload(serverId, userId, member) });
  }

  memberRemoved(serverId: string, userId: string): void {
    this.toServerAndMember(serverId, userId, { server_member_removed: { server_id: serverId, user_id: userId } });
  }

  eventCreated(event: ServerEventRecord): void {
    this.toServer(event.serverId, { server_event_created: { event: serverEventJson(event) } });
  }

  eventUpdated(event: ServerEventRecord): void {
    this.toServer(event.serverId, { server_event_updated: { event: serverEventJson(event) } });
  }

  eventDeleted(serverId: string, eventId: string): void {
    this.toServer(serverId, { server_event_deleted: { server_id: serverId, event_id: eventId } });
  }

  /** The server's channels changed: members pull what they keep of it again. */
  serverStateChanged(serverId: string): void {
    this.toServer(serverId, { server_state_sync_required: { server_id: serverId } });
  }

  /** The server's pending requests changed: its hint channel and every member who handles requests hear it. */
  joinRequestsChanged(serverId: string, handlerIds: readonly string[]): void {
    const payload = { server_join_requests_changed: { server_id: serverId } };
    this.toServer(serverId, payload);
    for (const userId of handlerIds) this.realtime.publishDispatch('personal', userId, personalChannel(userId), payload);
  }

  /** The applicant's own request changed (filed, withdrawn, approved, rejected). */
  myJoinRequestChanged(serverId: string, userId: string): void {
    this.realtime.publishDispatch('personal', userId, personalChannel(userId), { my_join_request_changed: { server_id: serverId } });
  }

  private toServer(serverId: string, payload: DispatchPayload): void {
    this.realtime.publishDispatch('server', serverId, serverHintChannel(serverId), payload);
  }

  private toServerAndMember(serverId: string, userId: string, payload: DispatchPayload): void {
    this.toServer(serverId, payload);
    this.realtime.publishDispatch('personal', userId, personalChannel(userId), payload);
  }
}
