import { apiRequest } from '../data/api/apiRequest';
import { ListDmChannelsResponse, OpenDmChannelResponse } from '../data/records/channels';
import { SearchUsersResponse } from '../data/records/users';
import { toDmConversation, type DmConversation, type DmRecipient } from '../data/stores/useDmChannelsStore';

export const USER_SEARCH_LIMIT = 20;
export const USER_SEARCH_MAX_LIMIT = 50;

/** A user found by the search, in the conversation recipients' shape. */
export type FoundUser = DmRecipient;

export async function listDmChannels(): Promise<DmConversation[]> {
  const { channels } = ListDmChannelsResponse.fromJSON(await apiRequest({ method: 'GET', path: '/api/v1/users/@me/channels' }));
  return channels.map(toDmConversation);
}

/** The conversation with the peer: the existing one, or a new one. */
export async function openDmChannel(peerUserId: string): Promise<DmConversation> {
  const reply = OpenDmChannelResponse.fromJSON(
    await apiRequest({ method: 'POST', path: '/api/v1/users/@me/channels/dm', body: JSON.stringify({ peer_user_id: peerUserId }) }),
  );
  if (!reply.channel) throw new Error('openDmChannel: response has no channel');
  return toDmConversation(reply.channel);
}

export async function searchUsers(query: string, limit = USER_SEARCH_LIMIT): Promise<FoundUser[]> {
  const params = new URLSearchParams({ query, limit: String(Math.min(limit, USER_SEARCH_MAX_LIMIT)) });
  const { users } = SearchUsersResponse.fromJSON(await apiRequest({ method: 'GET', path: `/api/users/search?${params}` }));
  return users.map(({ id, username, displayName, avatar }) => ({ id, username, displayName, avatar }));
}
