import type { ServerChannel } from '../data/stores/useChannelsStore';
import { ChannelType } from '../servers/channels';

export interface MoveTarget {
  id: string;
  name: string;
  isRoom: boolean;
  isCurrent: boolean;
}

/** Places of a voice call: channels (a missing type counts as one) and rooms; not announcements or group voice. */
const isCallPlace = (place: ServerChannel) => {
  const type = place.type ?? ChannelType.CHANNEL;
  return type === ChannelType.CHANNEL || type === ChannelType.ROOM;
};

/** The server's channels in store order, each followed by its rooms, as places a participant can be moved to. */
export function moveTargets(channels: readonly ServerChannel[], serverId: string | undefined, currentId: string | undefined): MoveTarget[] {
  if (!serverId) return [];
  const targets: MoveTarget[] = [];
  const add = (place: ServerChannel, isRoom: boolean) => {
    if (isCallPlace(place)) targets.push({ id: String(place.id), name: place.name ?? '', isRoom, isCurrent: String(place.id) === currentId });
  };
  for (const channel of channels) {
    if (String(channel.server_id) !== serverId) continue;
    add(channel, false);
    if (Array.isArray(channel.children)) for (const room of channel.children) add(room, true);
  }
  return targets;
}
