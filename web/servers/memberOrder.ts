import { MemberRole } from '../data/permissions/memberRole';
import type { ServerMember } from '../data/stores/useMembersStore';

// How members are ordered and coloured wherever they are listed.

export const ROLE_ORDER: Readonly<Record<MemberRole, number>> = {
  [MemberRole.Owner]: 0,
  [MemberRole.Admin]: 1,
  [MemberRole.Moderator]: 2,
  [MemberRole.User]: 3,
  [MemberRole.Unspecified]: 4,
};

export const ROLE_COLORS: Readonly<Record<MemberRole, string>> = {
  [MemberRole.Owner]: 'var(--accent-color)',
  [MemberRole.Admin]: 'var(--focus-color)',
  [MemberRole.Moderator]: 'var(--success-color)',
  [MemberRole.User]: 'var(--text-secondary)',
  [MemberRole.Unspecified]: 'var(--text-secondary)',
};

export const roleColor = (role: number | null | undefined): string =>
  role !== null && role !== undefined && Object.hasOwn(ROLE_COLORS, role) ? ROLE_COLORS[role as MemberRole] : ROLE_COLORS[MemberRole.Unspecified];

export const memberDisplayName = (member: Pick<ServerMember, 'user'>): string => member.user.displayName || member.user.username || '';

// Made on the first comparison: building a collator loads its locale's rules (about 10 ms),
// which would otherwise fall on every start that loads this module.
let collator: Intl.Collator | undefined;

export const compareMembersByName = (a: ServerMember, b: ServerMember): number =>
  (collator ??= new Intl.Collator('ru', { sensitivity: 'base' })).compare(memberDisplayName(a), memberDisplayName(b));

/** Owner, admins, moderators, users, the rest; by name within a role (a stable sort keeps equal names in order). */
export function sortMembersByRole(members: readonly ServerMember[]): ServerMember[] {
  const rank = (member: ServerMember) => ROLE_ORDER[member.role] ?? ROLE_ORDER[MemberRole.Unspecified];
  return [...members].sort((a, b) => rank(a) - rank(b) || compareMembersByName(a, b));
}
