import { t } from '../platform/i18n/i18n';
import type { ServerChannel } from '../data/stores/useChannelsStore';
import type { VoicePanelMeta } from '../data/stores/useVoicePanelMetaStore';

// Where the call is, in words and links, for the status bar: looked up in the open server's
// channels, else remembered from when that server was open.

export interface CallPlaceFound {
  channelId: string;
  /** The channel a room belongs to; none for a top-level channel. */
  parentId?: string;
  serverId: string;
  channelName: string;
}

/** The route of a call's place: server and channel, or server, parent channel and room. */
export function callPlacePath(place: { serverId: string; channelId: string; parentId?: string }): string {
  return place.parentId ? `/${place.serverId}/${place.parentId}/${place.channelId}` : `/${place.serverId}/${place.channelId}`;
}

/** The call's channel among the open server's channels, as a top-level channel or as a room of one. */
export function findCallPlace(channels: readonly ServerChannel[], channelId: string): CallPlaceFound | undefined {
  for (const channel of channels) {
    if (channel.id === channelId) {
      return channel.name && channel.server_id ? { channelId, serverId: channel.server_id, channelName: channel.name } : undefined;
    }
  }
  for (const channel of channels) {
    const room = channel.children?.find((child) => child.id === channelId);
    if (room) {
      if (!channel.server_id || !channel.name) return undefined;
      return { channelId, serverId: channel.server_id, parentId: channel.id, channelName: `${channel.name} (${room.name ?? ''})` };
    }
  }
  return undefined;
}

/** Just the user, or how many others share the call. */
export function callCompanyText(participantCount: number): string {
  const others = Math.max(0, participantCount - 1);
  return others === 0 ? t('voice.onlyYou') : t('voice.youAndOthers', { count: others });
}

export interface StatusBarText {
  channelLabel: string;
  /** The link of the channel label; none while the user is on that channel already. */
  channelLink?: string;
  /** The call's server when it is not the open one. */
  server?: { name: string; link: string };
  company: string;
}

/** The status bar's sentence: the found place, else the remembered one. */
export function statusBarText(
  found: CallPlaceFound | undefined,
  meta: VoicePanelMeta | null,
  serverName: string | undefined,
  callServerId: string,
  routeServerId: string | undefined,
  currentPath: string,
  participantCount: number,
): StatusBarText {
  const channelLabel = found?.channelName ?? meta?.channelName ?? '';
  const place = found ?? meta;
  const channelPath = place ? callPlacePath(place) : undefined;
  const shownServerName = serverName ?? meta?.serverName;
  return {
    channelLabel,
    channelLink: channelPath && channelPath !== currentPath ? channelPath : undefined,
    server: callServerId !== routeServerId && shownServerName ? { name: shownServerName, link: `/${callServerId}` } : undefined,
    company: callCompanyText(participantCount),
  };
}
