import { apiRequest } from '../../data/api/apiRequest';
import { useChannelsStore, type ServerChannel } from '../../data/stores/useChannelsStore';
import { ChannelType } from '../channels';

// Creating channels and rooms: the reply is the new record, put where the list shows it.

const channelsPath = (serverId: string) => `/api/v1/servers/${encodeURIComponent(serverId)}/channels`;

export async function createChannel(serverId: string, body: Record<string, unknown>): Promise<ServerChannel> {
  const channel = (await apiRequest({ method: 'POST', path: channelsPath(serverId), body: JSON.stringify(body) })) as ServerChannel;
  useChannelsStore.getState().addOrUpdate(channel);
  return channel;
}

/**
 * The room goes to the end of its parent's rooms, when the parent is held. A list taken again on
 * the server's change notice may have brought it before the reply: then it is replaced, not added twice.
 */
export async function createRoom(serverId: string, parentId: string, name: string): Promise<ServerChannel> {
  const body = JSON.stringify({ name, parent_id: parentId, type: ChannelType.ROOM });
  const room = (await apiRequest({ method: 'POST', path: channelsPath(serverId), body })) as ServerChannel;
  const store = useChannelsStore.getState();
  const parent = store.getById(parentId);
  if (parent) {
    const rooms = (parent.children ?? []).filter((child) => child.id !== room.id);
    store.addOrUpdate({ ...parent, children: [...rooms, room] });
  }
  return room;
}
