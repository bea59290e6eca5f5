import { jsonReply, type Reply } from '../http/reply';
import type { ServiceRequest } from '../http/request';
import { compareIds, type AttachmentRecord, type ChannelRecord, type Community, type MessageRecord } from '../community/community';
import type { PathRoutes } from './pathRoutes';
import { RecordWriter } from './recordJson';
import { BadRequest, failedPrecondition, invalidArgument, isDecimalId, notFound, pageLimit, permissionDenied, queryId } from './requestValues';
import { withUser, type SessionContext } from './signedInUser';

const MESSAGE_PAGE_LIMIT = 50;
const MESSAGE_PAGE_MAX_LIMIT = 100;
const GALLERY_PAGE_LIMIT = 50;

/** The channel a user may read, or the error to answer. */
export function readableChannel(community: Community, channelId: string, userId: string): ChannelRecord | Reply {
  if (!isDecimalId(channelId)) return invalidArgument('channel id must be a decimal id');
  const channel = community.channels.get(channelId);
  if (!channel) return notFound('channel not found');
  switch (community.readRefusal(channel, userId)) {
    case 'PERMISSION_DENIED':
      return permissionDenied(community.canRead(channel, userId) ? 'this channel is for adults only' : 'no access to this channel');
    case 'FAILED_PRECONDITION':
      return failedPrecondition('this channel is locked: send its password first');
    default:
      return channel;
  }
}

const isReply = (value: ChannelRecord | Reply): value is Reply => 'status' in value && 'body' in value;

/**
 * One page of a channel's messages. After an id: the next ones, oldest first. Otherwise the
 * newest ones (before an id, if given), newest first.
 */
function messagePage(messages: readonly MessageRecord[], limit: number, before?: string, after?: string) {
  if (before && after) throw new BadRequest('send before_message_id or after_message_id, not both');
  if (after) {
    const newer = messages.filter((message) => compareIds(message.id, after) > 0);
    return {
      messages: newer.slice(0, limit),
      hasMoreBefore: newer.length < messages.length,
      hasMoreAfter: newer.length > limit,
    };
  }
  const older = before ? messages.filter((message) => compareIds(message.id, before) < 0) : messages;
  return {
    messages: older.slice(-limit).reverse(),
    hasMoreBefore: older.length > limit,
    hasMoreAfter: older.length < messages.length,
  };
}

/** Direct conversations, channel messages and channel media. */
export function addMessagingRoutes(routes: PathRoutes, ctx: SessionContext & { community: Community }): void {
  const { community } = ctx;
  const writer = new RecordWriter(ctx.users);
  const channelRoute = (handle: (channel: ChannelRecord, req: ServiceRequest) => Reply) =>
    withUser(ctx, (user, req, { channelId }) => {
      const channel = readableChannel(community, channelId, user.id);
      return isReply(channel) ? channel : handle(channel, req);
    });

  routes.add(
    'GET',
    '/api/v1/users/@me/channels',
    withUser(ctx, (user) =>
      jsonReply(200, { channels: community.directConversationsOf(user.id).map((channel) => writer.directChannel(channel, user.id, community)) }),
    ),
  );

  routes.add(
    'GET',
    '/api/v1/channels/{channelId}/messages',
    channelRoute((channel, req) => {
      const limit = pageLimit(req, MESSAGE_PAGE_LIMIT, MESSAGE_PAGE_MAX_LIMIT);
      const page = messagePage(community.messagesOf(channel.id), limit, queryId(req, 'before_message_id'), queryId(req, 'after_message_id'));
      return jsonReply(200, {
        messages: page.messages.map((message) => writer.message(message)),
        has_more_before: page.hasMoreBefore,
        has_more_after: page.hasMoreAfter,
      });
    }),
  );

  routes.add(
    'GET',
    '/api/v1/channels/{channelId}/attachments',
    channelRoute((channel, req) => {
      const limit = pageLimit(req, GALLERY_PAGE_LIMIT, MESSAGE_PAGE_MAX_LIMIT);
      const before = queryId(req, 'before_message_id');
      const withPictures = community
        .messagesOf(channel.id)
        .filter((message): message is MessageRecord & { attachment: AttachmentRecord } => message.attachment !== undefined)
        .filter((message) => !before || compareIds(message.id, before) < 0)
        .reverse();
      return jsonReply(200, {
        items: withPictures.slice(0, limit).map((message) => writer.galleryItem(message)),
        has_more: withPictures.length > limit,
      });
    }),
  );
}
