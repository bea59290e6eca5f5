import type { ChannelRecord, Community, MessageRecord } from '../community/community';
import { RecordWriter } from '../api/recordJson';
import type { UserDirectory } from '../api/users';
import { channelStream, personalChannel } from '../realtime/channels';
import type { DispatchPayload } from '../realtime/dispatch';
import type { RealtimeHub } from '../realtime/hub';
import type { MessagingState } from './messagingState';

export interface ChannelActivityContext {
  community: Community;
  users: UserDirectory;
  realtime: RealtimeHub;
  messaging: MessagingState;
}

/**
 * What follows a change in a channel: the event on the channel's own stream, and for each reader
 * whose unread state changed, a personal event saying which pull is due. The unread state itself
 * travels only through the sync endpoints.
 */
export class ChannelActivity {
  private readonly writer: RecordWriter;

  constructor(private readonly ctx: ChannelActivityContext) {
    this.writer = new RecordWriter(ctx.users);
  }

  messageCreated(channel: ChannelRecord, message: MessageRecord): void {
    this.publish(channel, { message_created: { message: this.writer.message(message) } });
    this.announceInboxChanges(channel);
  }

  messageUpdated(channel: ChannelRecord, message: MessageRecord): void {
    this.publish(channel, { message_updated: { message: this.writer.message(message) } });
    this.announceInboxChanges(channel);
  }

  messageDeleted(channel: ChannelRecord, message: MessageRecord, deletedAt: number): void {
    this.publish(channel, {
      message_deleted: { message_id: message.id, server_id: message.serverId, channel_id: channel.id, deleted_at: String(deletedAt) },
    });
    this.announceInboxChanges(channel);
  }

  /** Brings the readers' projections up to date and tells those whose projections changed to pull. */
  announceInboxChanges(channel: ChannelRecord, userIds: readonly string[] = this.ctx.community.readersOf(channel)): void {
    const { messaging, realtime } = this.ctx;
    for (const userId of userIds) {
      const personal = personalChannel(userId);
      if (messaging.personalState(userId).changed) {
        realtime.publishDispatch('personal', userId, personal, { personal_state_sync_required: {} });
      }
      if (channel.serverId !== '0' && messaging.channelInbox(userId, channel.serverId).changed) {
        realtime.publishDispatch('personal', userId, personal, { server_channel_inbox_sync_required: { server_id: channel.serverId } });
      }
    }
  }

  private publish(channel: ChannelRecord, payload: DispatchPayload): void {
    this.ctx.realtime.publishDispatch('channel', channel.id, channelStream(channel.id), payload);
  }
}
