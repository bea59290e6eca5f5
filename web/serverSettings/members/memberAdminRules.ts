import { MemberRole, canActOnMember, canAssignRole, outranks, rankAtLeast } from '../../data/permissions/memberRole';
import { hasPermission, Permission } from '../../data/permissions/permission';
import type { ServerMember } from '../../data/stores/useMembersStore';
import { compareMembersByName, memberDisplayName } from '../../servers/memberOrder';
import { t } from '../../platform/i18n/i18n';

// The members tab's rules: labels, filtering and sorting, and who may change what on whom.

const ROLE_KEYS: Readonly<Record<MemberRole, string>> = {
  [MemberRole.Owner]: 'owner',
  [MemberRole.Admin]: 'admin',
  [MemberRole.Moderator]: 'moderator',
  [MemberRole.User]: 'user',
  [MemberRole.Unspecified]: '',
};

/** The role's name; the empty text for an unknown one. */
export const roleLabel = (role: MemberRole): string => (ROLE_KEYS[role] ? t(`serverSettings.roles.${ROLE_KEYS[role]}`) : '');

/** What the role may do, for the roles that can be given; otherwise the empty text. */
export const roleDescription = (role: MemberRole): string =>
  role === MemberRole.Owner || !ROLE_KEYS[role] ? '' : t(`serverSettings.roleDescriptions.${ROLE_KEYS[role]}`);

export const BANS_TAB_ID = 'bans';
export const ALL_CHANNELS_OPTION = '__all__';

export interface MemberFilter {
  query: string;
  roleFilter: 'all' | MemberRole;
  onlyGlobalVoice: boolean;
  onlyGroupVoice: boolean;
}

export type MemberSortKey = 'user' | 'tag' | 'role' | 'voice';
export interface MemberSort {
  key: MemberSortKey;
  dir: 'asc' | 'desc';
}

export interface ModeratorScope {
  allChannels: boolean;
  channelIds: string[];
}

export function countMembersByRole(members: readonly ServerMember[]) {
  const count = (role: MemberRole) => members.filter((member) => member.role === role).length;
  return { total: members.length, admin: count(MemberRole.Admin), moderator: count(MemberRole.Moderator), user: count(MemberRole.User) };
}

export function findMyRole(members: readonly ServerMember[], myId: string | null | undefined): MemberRole | undefined {
  if (!myId) return undefined;
  return members.find((member) => member.id === myId)?.role;
}

export function memberMatchesQuery(query: string, name: string, tag: string): boolean {
  return name.toLowerCase().includes(query) || (tag !== '' && tag.toLowerCase().includes(query));
}

export function filterMembers(members: readonly ServerMember[], filter: MemberFilter): ServerMember[] {
  const query = filter.query.trim().toLowerCase();
  return members.filter(
    (member) =>
      (query === '' || memberMatchesQuery(query, memberDisplayName(member), member.tag)) &&
      (filter.roleFilter === 'all' || member.role === filter.roleFilter) &&
      (!filter.onlyGlobalVoice || member.canUseGlobalVoice) &&
      (!filter.onlyGroupVoice || member.canUseGroupVoice),
  );
}

const tagCollator = new Intl.Collator('ru');
const grantCount = (member: ServerMember) => Number(member.canUseGlobalVoice) + Number(member.canUseGroupVoice);

/** Without a sort the role order stays; tagged members come first in both directions. */
export function sortMembersByColumn(members: readonly ServerMember[], sort: MemberSort | null): ServerMember[] {
  if (!sort) return [...members];
  const d = sort.dir === 'asc' ? 1 : -1;
  const compare: Record<MemberSortKey, (a: ServerMember, b: ServerMember) => number> = {
    user: (a, b) => d * compareMembersByName(a, b),
    tag: (a, b) => {
      if ((a.tag === '') !== (b.tag === '')) return a.tag === '' ? 1 : -1;
      return d * tagCollator.compare(a.tag, b.tag) || d * compareMembersByName(a, b);
    },
    role: (a, b) => d * (a.role - b.role) || compareMembersByName(a, b),
    voice: (a, b) => d * (grantCount(b) - grantCount(a)) || compareMembersByName(a, b),
  };
  return [...members].sort(compare[sort.key]);
}

export function emptyMembersMessage(total: number, filter: MemberFilter): string {
  if (total === 0) return t('serverSettings.members.emptyNone');
  if (filter.query.trim() !== '') return t('serverSettings.members.emptyUsers');
  if (filter.onlyGlobalVoice && !filter.onlyGroupVoice) return t('serverSettings.members.emptyGlobalVoice');
  if (filter.onlyGroupVoice && !filter.onlyGlobalVoice) return t('serverSettings.members.emptyGroupVoice');
  return t('serverSettings.members.emptyUsers');
}

export function sameModeratorScope(a: ModeratorScope, b: ModeratorScope): boolean {
  if (a.allChannels !== b.allChannels) return false;
  if (a.allChannels) return true;
  return a.channelIds.length === b.channelIds.length && b.channelIds.every((id) => a.channelIds.includes(id));
}

export interface MemberDialogRights {
  roleSelect: boolean;
  /** Each role option and whether it may be chosen. */
  roleOptions: { role: MemberRole; enabled: boolean }[];
  globalVoice: boolean;
  groupVoice: boolean;
  scope: boolean;
  ban: boolean;
  tag: boolean;
}

/** What the viewer (role `mine`, `permissions`) may change on the member. */
export function memberDialogRights(mine: MemberRole | undefined, permissions: string | undefined, member: ServerMember, myId: string | null): MemberDialogRights {
  const me = mine ?? MemberRole.Unspecified;
  const target = member.role;
  const may = (bit: number) => hasPermission(permissions, bit);
  const manageRoles = may(Permission.ManageRoles);
  // Granting needs the same rank or higher; taking away a strictly higher one.
  const grantRule = (granted: boolean) => may(Permission.ManageVoiceGrants) && (granted ? canActOnMember(me, target) : rankAtLeast(me, target));
  const roleOptions =
    target === MemberRole.Owner
      ? [{ role: MemberRole.Owner, enabled: false }]
      : [MemberRole.Admin, MemberRole.Moderator, MemberRole.User].map((role) => ({ role, enabled: role === target || canAssignRole(me, target, role) }));
  return {
    roleSelect: manageRoles && target !== MemberRole.Owner && outranks(me, target),
    roleOptions,
    globalVoice: grantRule(member.canUseGlobalVoice),
    groupVoice: grantRule(member.canUseGroupVoice),
    scope: manageRoles && outranks(me, target) && (me === MemberRole.Owner || me === MemberRole.Admin),
    ban: may(Permission.BanMember) && outranks(me, target),
    tag: member.id === myId || (may(Permission.ManageTags) && outranks(me, target)),
  };
}
