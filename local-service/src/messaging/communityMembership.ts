import type { Community } from '../community/community';
import type { Membership } from '../realtime/channelAccess';

/**
 * Who may read which realtime streams: a channel's its server's members (a direct conversation's
 * its users) once its lock and age limit allow; a server's hints and voice presence its members.
 * Unknown ids are refused alike.
 */
export function communityMembership(community: Community): Membership {
  return {
    channelRefusal: (userId, channelId) => {
      const channel = community.channels.get(channelId);
      return channel ? community.readRefusal(channel, userId) : 'PERMISSION_DENIED';
    },
    serverRefusal: (userId, serverId) => (community.isMember(serverId, userId) ? undefined : 'PERMISSION_DENIED'),
  };
}
