import type { RealtimeChannel } from './channels';

/** Why a user may not read a channel, in the REST API's terms. */
export type ReadRefusal = 'PERMISSION_DENIED' | 'FAILED_PRECONDITION';

/** Membership rules of servers and channels: who may read a channel's or a server's streams. */
export interface Membership {
  channelRefusal(userId: string, channelId: string): ReadRefusal | undefined;
  serverRefusal(userId: string, serverId: string): ReadRefusal | undefined;
}

/** Whether a user may have a subscription token for a channel: their own personal channel, or by membership. */
export function readRefusal(userId: string, channel: RealtimeChannel, membership: Membership): ReadRefusal | undefined {
  switch (channel.family) {
    case 'personal':
      return channel.id === userId ? undefined : 'PERMISSION_DENIED';
    case 'channel':
      return membership.channelRefusal(userId, channel.id);
    case 'server_hint':
    case 'voice_presence':
      return membership.serverRefusal(userId, channel.id);
  }
}
