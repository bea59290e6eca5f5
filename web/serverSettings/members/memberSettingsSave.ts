import { MemberRole } from '../../data/permissions/memberRole';
import type { ServerMember } from '../../data/stores/useMembersStore';
import { setMemberRole, setMemberVoiceGrants, setModeratorScope, type VoiceGrantChanges } from './memberAdminApi';
import { sameModeratorScope, type ModeratorScope } from './memberAdminRules';

// Saving the member dialog: role, then scope, then grants, one after another; a failure stops
// the rest, and what was sent before it stays applied.

export interface MemberChoices {
  role: MemberRole;
  canUseGlobalVoice: boolean;
  canUseGroupVoice: boolean;
  scope: ModeratorScope;
}

export const memberScope = (member: ServerMember): ModeratorScope => ({
  allChannels: member.moderatorScopeAllChannels,
  channelIds: member.moderatorScopeChannelIds,
});

export interface MemberChanges {
  role?: MemberRole;
  scope?: ModeratorScope;
  grants?: VoiceGrantChanges;
}

export function memberChanges(member: ServerMember, chosen: MemberChoices): MemberChanges {
  const grants: VoiceGrantChanges = {
    ...(chosen.canUseGlobalVoice !== member.canUseGlobalVoice && { can_use_global_voice: chosen.canUseGlobalVoice }),
    ...(chosen.canUseGroupVoice !== member.canUseGroupVoice && { can_use_group_voice: chosen.canUseGroupVoice }),
  };
  return {
    ...(chosen.role !== member.role && chosen.role !== MemberRole.Unspecified && { role: chosen.role }),
    ...(chosen.role === MemberRole.Moderator && !sameModeratorScope(chosen.scope, memberScope(member)) && { scope: chosen.scope }),
    ...(Object.keys(grants).length > 0 && { grants }),
  };
}

export const hasMemberChanges = (changes: MemberChanges): boolean => Object.keys(changes).length > 0;

export async function saveMemberChanges(serverId: string, userId: string, changes: MemberChanges): Promise<void> {
  if (changes.role !== undefined) await setMemberRole(serverId, userId, changes.role);
  if (changes.scope) await setModeratorScope(serverId, userId, changes.scope);
  if (changes.grants) await setMemberVoiceGrants(serverId, userId, changes.grants);
}
