import type { Clock } from '../clock';
import { emptyReply, jsonReply, type Reply } from '../http/reply';
import type { ChannelRecord, Community, MessageRecord, ServerRole } from '../community/community';
import { readableChannel } from '../api/messagingRoutes';
import type { PathRoutes } from '../api/pathRoutes';
import { BadRequest, invalidArgument, isDecimalId, jsonObjectBody, notFound, permissionDenied } from '../api/requestValues';
import { withUser, type SessionContext } from '../api/signedInUser';
import type { User } from '../api/users';
import type { ServiceRequest } from '../http/request';
import { ChannelActivity, type ChannelActivityContext } from './channelActivity';
import type { AttachmentStore } from '../attachments/attachmentStore';

export type MessagingContext = SessionContext & ChannelActivityContext & { clock: Clock; attachments: AttachmentStore };

const MAX_MENTIONED_USERS = 100;
const EVERYONE = 'ALLOWED_MENTION_TYPE_EVERYONE';
const ROLES_MENTIONING_EVERYONE: readonly ServerRole[] = ['SERVER_ROLE_OWNER', 'SERVER_ROLE_ADMIN', 'SERVER_ROLE_MODERATOR'];

function textField(body: Record<string, unknown>, name: string): string {
  const value = body[name] ?? '';
  if (typeof value !== 'string') throw new BadRequest(`${name} must be a text`);
  return value;
}

function textList(value: unknown, name: string): string[] {
  if (value === undefined || value === null) return [];
  if (!Array.isArray(value) || value.some((item) => typeof item !== 'string')) throw new BadRequest(`${name} must be a list of texts`);
  return value as string[];
}

/** The users a message mentions (readers of the channel, each once) and whether it mentions everyone. */
function mentionsOf(body: Record<string, unknown>, channel: ChannelRecord, community: Community) {
  const allowed = body.allowed_mentions ?? {};
  if (typeof allowed !== 'object' || allowed === null || Array.isArray(allowed)) throw new BadRequest('allowed_mentions must be an object');
  const { parse, users } = allowed as Record<string, unknown>;
  const userIds = textList(users, 'allowed_mentions.users');
  if (userIds.some((id) => !isDecimalId(id))) throw new BadRequest('allowed_mentions.users must hold decimal ids');
  const readers = new Set(community.readersOf(channel));
  return {
    mentionIds: [...new Set(userIds)].filter((id) => readers.has(id)).slice(0, MAX_MENTIONED_USERS),
    mentionEveryone: textList(parse, 'allowed_mentions.parse').includes(EVERYONE),
  };
}

function mayMentionEveryone(community: Community, channel: ChannelRecord, userId: string): boolean {
  const role = community.servers.get(channel.serverId)?.members.get(userId)?.role;
  return role !== undefined && ROLES_MENTIONING_EVERYONE.includes(role);
}

/** In a direct conversation where either side has blocked the other, nobody may write. */
function blockedConversation(community: Community, channel: ChannelRecord, userId: string): boolean {
  return channel.recipientIds.some((other) => other !== userId && (community.hasBlocked(other, userId) || community.hasBlocked(userId, other)));
}

/** Sending, editing and deleting channel messages, dispatched on the channel's stream, and the read marker. */
export function addMessageRoutes(routes: PathRoutes, ctx: MessagingContext): void {
  const { community, clock, messaging } = ctx;
  const activity = new ChannelActivity(ctx);

  const inChannel = (handle: (user: User, channel: ChannelRecord, req: ServiceRequest, messageId?: string) => Reply) =>
    withUser(ctx, (user, req, { channelId, messageId }) => {
      const channel = readableChannel(community, channelId, user.id);
      return 'status' in channel ? channel : handle(user, channel, req, messageId);
    });

  /** A handler of the user's own message of the channel: only its author may change it. */
  const onOwnMessage = (handle: (message: MessageRecord, channel: ChannelRecord, req: ServiceRequest) => Reply) =>
    inChannel((user, channel, req, messageId = '') => {
      if (!isDecimalId(messageId)) return invalidArgument('message id must be a decimal id');
      const message = community.findMessage(channel.id, messageId);
      if (!message) return notFound('message not found');
      return message.authorId === user.id ? handle(message, channel, req) : permissionDenied('only the author may change a message');
    });

  routes.add(
    'POST',
    '/api/v1/channels/{channelId}/messages',
    inChannel((user, channel, req) => {
      const body = jsonObjectBody(req);
      const content = textField(body, 'content');
      const nonce = textField(body, 'nonce');
      const attachmentId = textField(body, 'attachment_id');
      const namesAttachment = attachmentId !== '' && attachmentId !== '0';
      if (!namesAttachment && content.trim() === '') return invalidArgument('content is empty');
      const { mentionIds, mentionEveryone } = mentionsOf(body, channel, community);
      if (mentionEveryone && !mayMentionEveryone(community, channel, user.id)) return permissionDenied('mentioning everyone needs the owner, admin or moderator role');
      if (blockedConversation(community, channel, user.id)) return permissionDenied('this conversation is blocked');
      // Only a completed upload of this user for this channel, and only once.
      const attachment = namesAttachment ? ctx.attachments.takeForMessage(user.id, channel.id, attachmentId) : undefined;
      if (namesAttachment && !attachment) return invalidArgument('attachment_id names no completed upload of yours');
      const message: MessageRecord = {
        id: community.newMessageId(),
        channelId: channel.id,
        serverId: channel.serverId,
        authorId: user.id,
        content,
        createdAt: clock.now(),
        mentionIds,
        mentionEveryone,
        ...(attachment && { attachment }),
        ...(nonce && { nonce }),
      };
      community.addMessage(message);
      // Whoever writes has read what came before.
      messaging.readMarkers.advance(user.id, channel.id, message.id);
      activity.messageCreated(channel, message);
      return jsonReply(200, { message_id: message.id, accepted_at: String(message.createdAt), nonce });
    }),
  );

  routes.add(
    'PATCH',
    '/api/v1/channels/{channelId}/messages/{messageId}',
    onOwnMessage((message, channel, req) => {
      const content = textField(jsonObjectBody(req), 'content');
      if (content.trim() === '' && !message.attachment) return invalidArgument('content is empty');
      message.content = content;
      message.editedAt = clock.now();
      activity.messageUpdated(channel, message);
      return emptyReply();
    }),
  );

  routes.add(
    'DELETE',
    '/api/v1/channels/{channelId}/messages/{messageId}',
    onOwnMessage((message, channel) => {
      community.removeMessage(message);
      activity.messageDeleted(channel, message, clock.now());
      return emptyReply();
    }),
  );

  routes.add(
    'POST',
    '/api/v1/channels/{channelId}/read',
    inChannel((user, channel, req) => {
      const lastRead = textField(jsonObjectBody(req), 'last_read_message_id');
      if (!isDecimalId(lastRead)) return invalidArgument('last_read_message_id must be a decimal id');
      const messages = community.messagesOf(channel.id);
      const newest = messages[messages.length - 1]?.id ?? '0';
      // Nothing beyond the newest message can have been read yet.
      const marker = BigInt(lastRead) < BigInt(newest) ? lastRead : newest;
      if (messaging.readMarkers.advance(user.id, channel.id, marker)) activity.announceInboxChanges(channel, [user.id]);
      return emptyReply();
    }),
  );
}
