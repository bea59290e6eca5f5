import type { ChannelRecord } from '../community/community';
import type { PathRoutes } from '../api/pathRoutes';
import { RecordWriter } from '../api/recordJson';
import { invalidArgument, isDecimalId, jsonObjectBody, notFound, permissionDenied } from '../api/requestValues';
import { withUser, type SessionContext } from '../api/signedInUser';
import type { Clock } from '../clock';
import { jsonReply } from '../http/reply';
import { newSnowflake } from '../ids';
import { ChannelActivity, type ChannelActivityContext } from '../messaging/channelActivity';

export type DirectContext = SessionContext & ChannelActivityContext & { clock: Clock };

/** The one conversation of exactly these two users, if they have one. */
function conversationOf(channels: Iterable<ChannelRecord>, userId: string, peerId: string): ChannelRecord | undefined {
  for (const channel of channels) {
    if (channel.serverId !== '0' || channel.type !== 'DM' || channel.recipientIds.length !== 2) continue;
    if (channel.recipientIds.includes(userId) && channel.recipientIds.includes(peerId)) return channel;
  }
  return undefined;
}

/** Opening a direct conversation: the existing one of the two users, else a new one both are told of. */
export function addDirectRoutes(routes: PathRoutes, ctx: DirectContext): void {
  const { community, users, clock } = ctx;
  const writer = new RecordWriter(users);
  const activity = new ChannelActivity(ctx);

  routes.add(
    'POST',
    '/api/v1/users/@me/channels/dm',
    withUser(ctx, (user, req) => {
      const peerId = jsonObjectBody(req).peer_user_id;
      const peer = typeof peerId === 'string' || typeof peerId === 'number' ? String(peerId) : '';
      if (!isDecimalId(peer)) return invalidArgument('peer_user_id must be a decimal id');
      if (peer === user.id) return invalidArgument('a conversation needs another user');
      if (!users.get(peer)) return notFound('user not found');
      if (community.hasBlocked(user.id, peer) || community.hasBlocked(peer, user.id)) return permissionDenied('this conversation is blocked');
      const existing = conversationOf(community.channels.values(), user.id, peer);
      if (existing) return jsonReply(200, { channel: writer.directChannel(existing, user.id, community), created: false });
      const now = clock.now();
      const channel: ChannelRecord = {
        id: newSnowflake(now),
        serverId: '0',
        parentId: '0',
        name: '',
        type: 'DM',
        recipientIds: [user.id, peer],
        createdAt: now,
        updatedAt: now,
      };
      community.channels.set(channel.id, channel);
      activity.announceInboxChanges(channel);
      return jsonReply(200, { channel: writer.directChannel(channel, user.id, community), created: true });
    }),
  );
}
