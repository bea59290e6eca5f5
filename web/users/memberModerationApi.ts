import { apiRequest } from '../data/api/apiRequest';

// The member calls of the popover and the participant menu. None changes a store: the realtime
// member events bring the new state.

const memberPath = (serverId: string, userId: string) => `/api/v1/servers/${encodeURIComponent(serverId)}/members/${encodeURIComponent(userId)}`;

export async function setServerMemberTag(serverId: string, userId: string, tag: string): Promise<void> {
  await apiRequest({ method: 'PATCH', path: `${memberPath(serverId, userId)}/tag`, body: JSON.stringify({ tag }) });
}

export async function setMemberVoiceMuted(serverId: string, userId: string, muted: boolean): Promise<void> {
  await apiRequest({ method: 'PATCH', path: `${memberPath(serverId, userId)}/voice-muted`, body: JSON.stringify({ muted }) });
}

/** Moves the member's voice call to a channel or room of the server. */
export async function moveMemberVoice(serverId: string, userId: string, channelId: string): Promise<void> {
  await apiRequest({ method: 'POST', path: `${memberPath(serverId, userId)}/voice/move`, body: JSON.stringify({ channel_id: channelId }) });
}
