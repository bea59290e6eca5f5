import {
  NOTIFICATION_SCOPE_TYPES,
  type AttachmentRecord,
  type ChannelRecord,
  type Community,
  type MessageRecord,
  type NotificationSettingRecord,
  type ServerEventRecord,
} from '../community/community';
import type { User, UserDirectory } from './users';

// The REST API's JSON forms of its records: snake_case keys, 64-bit integers (ids, times,
// sizes) as decimal strings, enumerations by name.

const NOTIFICATION_SCOPE_NAMES = new Map(Object.entries(NOTIFICATION_SCOPE_TYPES).map(([name, number]) => [number, name]));

/** A user as others see them: no e-mail address. */
export function publicUserJson(user: User): Record<string, unknown> {
  return {
    id: user.id,
    username: user.username,
    display_name: user.displayName,
    ...(user.avatar !== undefined && { avatar: user.avatar }),
  };
}

export function attachmentJson(attachment: AttachmentRecord): Record<string, unknown> {
  return {
    id: attachment.id,
    content_type: attachment.contentType,
    size_bytes: String(attachment.sizeBytes),
    width: attachment.width,
    height: attachment.height,
    animated: attachment.animated,
  };
}

/** Writes records that refer to users, looking the users up. */
export class RecordWriter {
  constructor(private readonly users: UserDirectory) {}

  private user(id: string): Record<string, unknown> {
    const user = this.users.get(id);
    return user ? publicUserJson(user) : { id, username: '' };
  }

  message(message: MessageRecord): Record<string, unknown> {
    return {
      id: message.id,
      server_id: message.serverId,
      channel_id: message.channelId,
      author: this.user(message.authorId),
      content: message.content,
      created_at: String(message.createdAt),
      edited_at: String(message.editedAt ?? 0),
      deleted_at: '0',
      mention_everyone: message.mentionEveryone,
      mentions: message.mentionIds.map((id) => this.user(id)),
      ...(message.attachment && { attachment: attachmentJson(message.attachment) }),
      ...(message.nonce && { nonce: message.nonce }),
      type: 'MESSAGE_TYPE_DEFAULT',
    };
  }

  /** A direct conversation as its user sees it: the others as recipients, the last message previewed. */
  directChannel(channel: ChannelRecord, viewerId: string, community: Community): Record<string, unknown> {
    const messages = community.messagesOf(channel.id);
    const last = messages[messages.length - 1];
    return {
      id: channel.id,
      server_id: channel.serverId,
      parent_id: channel.parentId,
      name: channel.name,
      type: channel.type,
      created_at: String(channel.createdAt),
      updated_at: String(channel.updatedAt),
      recipients: channel.recipientIds.filter((id) => id !== viewerId).map((id) => this.user(id)),
      last_message_id: last?.id ?? '0',
      last_message_at: String(last?.createdAt ?? 0),
      ...(last && {
        last_message_preview: {
          author_id: last.authorId,
          snippet: last.content.slice(0, 100),
          has_attachment: last.attachment !== undefined,
          type: 'MESSAGE_TYPE_DEFAULT',
        },
      }),
    };
  }

  galleryItem(message: MessageRecord & { attachment: AttachmentRecord }): Record<string, unknown> {
    return {
      attachment: attachmentJson(message.attachment),
      message_id: message.id,
      author: this.user(message.authorId),
      created_at: String(message.createdAt),
      expires_at: '0',
    };
  }

  block(blockedId: string, createdAt: number): Record<string, unknown> {
    return { user: this.user(blockedId), created_at: String(createdAt) };
  }
}

export function serverEventJson(event: ServerEventRecord): Record<string, unknown> {
  return {
    id: event.id,
    server_id: event.serverId,
    name: event.name,
    description: event.description,
    starts_at: String(event.startsAt),
    ends_at: String(event.endsAt),
    created_by: event.createdBy,
    created_at: String(event.createdAt),
    updated_at: String(event.updatedAt),
  };
}

export function notificationSettingJson(setting: NotificationSettingRecord): Record<string, unknown> {
  return {
    scope_type: NOTIFICATION_SCOPE_NAMES.get(setting.scopeType),
    scope_id: setting.scopeId,
    muted: setting.muted,
    desktop: setting.desktop,
    sound: setting.sound,
  };
}
