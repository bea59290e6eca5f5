import { apiRequest } from '../../data/api/apiRequest';
import type { MemberRole } from '../../data/permissions/memberRole';
import type { ModeratorScope } from './memberAdminRules';

// The member-administration calls. None changes a store: the realtime member events and the
// tab's reloads bring the new state.

const memberPath = (serverId: string, userId: string) => `/api/v1/servers/${encodeURIComponent(serverId)}/members/${encodeURIComponent(userId)}`;
const patch = (serverId: string, userId: string, tail: string, body: unknown) =>
  apiRequest({ method: 'PATCH', path: `${memberPath(serverId, userId)}/${tail}`, body: JSON.stringify(body) });

export interface VoiceGrantChanges {
  can_use_global_voice?: boolean;
  can_use_group_voice?: boolean;
}

export async function setMemberRole(serverId: string, userId: string, role: MemberRole): Promise<void> {
  await patch(serverId, userId, 'role', { role });
}

/** Only the grants that changed. */
export async function setMemberVoiceGrants(serverId: string, userId: string, grants: VoiceGrantChanges): Promise<void> {
  await patch(serverId, userId, 'voice-grants', grants);
}

export async function setModeratorScope(serverId: string, userId: string, scope: ModeratorScope): Promise<void> {
  await patch(serverId, userId, 'moderator-scope', { all_channels: scope.allChannels, channel_ids: scope.allChannels ? [] : scope.channelIds });
}
