import { SERVER_ROLES, type ChannelRecord, type Community, type MemberRecord, type ServerRecord, type ServerRole } from './community';
import { publicUserJson } from '../api/recordJson';
import type { UserDirectory } from '../api/users';

// The JSON forms of servers, their channels and members as the REST API sends them.

/** Permission bits, as the clients number them. */
export const PERMISSION = {
  ManageJoinRequests: 1 << 0,
  KickMember: 1 << 1,
  ManageServer: 1 << 2,
  ManageVoiceGrants: 1 << 3,
  UseGlobalVoice: 1 << 4,
  UseGroupVoice: 1 << 5,
  BanMember: 1 << 6,
  ManageTags: 1 << 7,
  ManageRoles: 1 << 9,
  ManageEvents: 1 << 14,
} as const;

const MANAGER =
  PERMISSION.ManageJoinRequests |
  PERMISSION.KickMember |
  PERMISSION.ManageServer |
  PERMISSION.ManageVoiceGrants |
  PERMISSION.BanMember |
  PERMISSION.ManageTags |
  PERMISSION.ManageRoles |
  PERMISSION.ManageEvents;
const MODERATOR = PERMISSION.ManageJoinRequests | PERMISSION.BanMember | PERMISSION.ManageTags;

const ROLE_PERMISSIONS: Record<ServerRole, number> = {
  SERVER_ROLE_OWNER: MANAGER,
  SERVER_ROLE_ADMIN: MANAGER,
  SERVER_ROLE_MODERATOR: MODERATOR,
  SERVER_ROLE_USER: 0,
};

/** A member's permission bits: the role's own, plus the voice grants. */
export function memberPermissions(member: MemberRecord | undefined): number {
  if (!member) return 0;
  let bits = ROLE_PERMISSIONS[member.role];
  if (member.canUseGlobalVoice) bits |= PERMISSION.UseGlobalVoice;
  if (member.canUseGroupVoice) bits |= PERMISSION.UseGroupVoice;
  return bits;
}

export const hasPermission = (member: MemberRecord | undefined, bit: number): boolean => (memberPermissions(member) & bit) === bit;

const rank = (role: ServerRole): number => SERVER_ROLES.indexOf(role);

/** The actor's role ranks strictly above the target's. */
export const outranks = (actor: ServerRole, target: ServerRole): boolean => rank(actor) < rank(target);

/** The actor's role ranks above the target's or equals it. */
export const rankAtLeast = (actor: ServerRole, target: ServerRole): boolean => rank(actor) <= rank(target);

export const VISIBILITY_NUMBERS = { PUBLIC: 1, PRIVATE: 2 } as const;

/** Channel types by the numbers the channel list sends. */
export const CHANNEL_TYPE_NUMBERS = { CHANNEL: 0, ROOM: 1, DM: 2, GROUP_DM: 3, ANNOUNCEMENT: 4, GROUP_VOICE: 5 } as const;

/** A server as the viewer sees it: their permissions and membership. */
export function serverJson(server: ServerRecord, viewerId: string, onlineIds: ReadonlySet<string>, requestStatus = 0): Record<string, unknown> {
  const member = server.members.get(viewerId);
  return {
    id: server.id,
    name: server.name,
    description: server.description,
    icon: server.icon,
    cover: server.cover,
    ...(server.iconSprite && { icon_sprite: { icon_id: server.iconSprite.iconId, icon_color: server.iconSprite.iconColor } }),
    tags: [...server.tags],
    visibility: VISIBILITY_NUMBERS[server.visibility],
    owner_id: server.ownerId,
    vornid: server.vornid,
    timezone: server.timezone,
    preferred_locale: server.preferredLocale,
    created_at: new Date(server.createdAt).toISOString(),
    member_count: server.members.size,
    online_count: [...server.members.keys()].filter((id) => onlineIds.has(id)).length,
    permissions: String(memberPermissions(member)),
    viewer: { is_member: member !== undefined, is_banned: server.bannedIds.has(viewerId), request_status: requestStatus },
  };
}

/** A channel of a server's list; a top-level channel carries its rooms. */
export function channelJson(community: Community, channel: ChannelRecord): Record<string, unknown> {
  const json: Record<string, unknown> = {
    id: channel.id,
    server_id: channel.serverId,
    ...(channel.type === 'ROOM' && { parent_id: channel.parentId }),
    name: channel.name,
    type: CHANNEL_TYPE_NUMBERS[channel.type],
    description: channel.description ?? '',
    ...(channel.iconId && { icon_sprite: { icon_id: channel.iconId } }),
    is_private: channel.passwordHash !== undefined,
    adult_only: channel.adultOnly ?? false,
  };
  if (channel.type !== 'ROOM') {
    json.children = community.channelsOf(channel.serverId).filter((room) => room.type === 'ROOM' && room.parentId === channel.id).map((room) => channelJson(community, room));
  }
  return json;
}

export function memberJson(users: UserDirectory, userId: string, member: MemberRecord): Record<string, unknown> {
  const user = users.get(userId);
  return {
    user: user ? publicUserJson(user) : { id: userId, username: '' },
    role: member.role,
    can_use_global_voice: member.canUseGlobalVoice,
    can_use_group_voice: member.canUseGroupVoice,
    joined_at: new Date(member.joinedAt).toISOString(),
    tag: member.tag,
    moderator_scope_all_channels: member.moderatorScopeAllChannels,
    moderator_scope_channel_ids: [...member.moderatorScopeChannelIds],
    voice_muted: member.voiceMuted,
  };
}

/** The payload of `server_member_updated`. */
export function memberUpdatedPayload(serverId: string, userId: string, member: MemberRecord): Record<string, unknown> {
  return {
    server_id: serverId,
    user_id: userId,
    role: member.role,
    can_use_global_voice: member.canUseGlobalVoice,
    can_use_group_voice: member.canUseGroupVoice,
    tag: member.tag,
    moderator_scope_all_channels: member.moderatorScopeAllChannels,
    moderator_scope_channel_ids: [...member.moderatorScopeChannelIds],
    voice_muted: member.voiceMuted,
  };
}
