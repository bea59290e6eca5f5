import type { ChannelRecord, Community } from '../community/community';
import type { RecordWriter } from '../api/recordJson';
import type { ProjectedEntity } from './projectionLog';
import type { ReadMarkers } from './readMarkers';
import type { UnreadCounters } from './unreadCounters';

// The two projections of a user's unread state that the sync endpoints serve, computed from the
// messages and the read markers: the personal state (direct conversations with their unread
// counts, servers with their flag of unread mentions) and each server's channel inbox.

export interface InboxSources {
  community: Community;
  readMarkers: ReadMarkers;
  unread: UnreadCounters;
  writer: RecordWriter;
}

const hasUnreadMentions = (sources: InboxSources, channel: ChannelRecord, userId: string): boolean =>
  sources.unread.of(userId, channel.id).mentions > 0;

const channelsOfServer = (community: Community, serverId: string): ChannelRecord[] =>
  [...community.channels.values()].filter((channel) => channel.serverId === serverId);

export function personalInbox(sources: InboxSources, userId: string): Map<string, ProjectedEntity> {
  const { community, readMarkers, writer } = sources;
  const entities = new Map<string, ProjectedEntity>();
  for (const channel of community.directConversationsOf(userId)) {
    const unread = sources.unread.of(userId, channel.id);
    entities.set(`dm:${channel.id}`, {
      identity: { entity_type: 'PERSONAL_STATE_ENTITY_TYPE_DM_INBOX', entity_id: channel.id },
      state: {
        dm_inbox: {
          channel: writer.directChannel(channel, userId, community),
          unread_count: unread.count,
          unread_mention_count: unread.mentions,
          last_read_message_id: readMarkers.lastRead(userId, channel.id),
        },
      },
    });
  }
  for (const server of community.servers.values()) {
    if (!server.members.has(userId)) continue;
    entities.set(`server:${server.id}`, {
      identity: { entity_type: 'PERSONAL_STATE_ENTITY_TYPE_SERVER_INBOX', entity_id: server.id },
      state: {
        server_inbox: {
          server_id: server.id,
          has_unread_mentions: channelsOfServer(community, server.id).some((channel) => hasUnreadMentions(sources, channel, userId)),
        },
      },
    });
  }
  return entities;
}

export function channelInbox(sources: InboxSources, userId: string, serverId: string): Map<string, ProjectedEntity> {
  const entities = new Map<string, ProjectedEntity>();
  for (const channel of channelsOfServer(sources.community, serverId)) {
    entities.set(channel.id, {
      identity: { channel_id: channel.id },
      state: {
        state: {
          has_unread_mentions: hasUnreadMentions(sources, channel, userId),
          last_read_message_id: sources.readMarkers.lastRead(userId, channel.id),
        },
      },
    });
  }
  return entities;
}
