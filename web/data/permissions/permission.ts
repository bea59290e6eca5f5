import { decimalToBigInt } from '../records/ids';
import { MemberRole } from './memberRole';

/** Bits of a member's permission set (the server record carries it as a decimal text). */
export const Permission = {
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
export type Permission = (typeof Permission)[keyof typeof Permission];

/** Whether every bit of the mask is set; an empty or unreadable set has none. */
export function hasPermission(permissions: string | null | undefined, mask: number | bigint): boolean {
  const bits = decimalToBigInt(permissions?.trim());
  if (bits === null) return false;
  const wanted = BigInt(mask);
  return (bits & wanted) === wanted;
}

const MANAGER_PERMISSIONS =
  Permission.ManageJoinRequests |
  Permission.KickMember |
  Permission.ManageServer |
  Permission.ManageVoiceGrants |
  Permission.BanMember |
  Permission.ManageTags |
  Permission.ManageRoles |
  Permission.ManageEvents;

const MODERATOR_PERMISSIONS = Permission.ManageJoinRequests | Permission.BanMember | Permission.ManageTags;

/** A role's own permissions; voice use is granted per member and is never among them. */
export function defaultPermissionsForRole(role: MemberRole): number {
  switch (role) {
    case MemberRole.Owner:
    case MemberRole.Admin:
      return MANAGER_PERMISSIONS;
    case MemberRole.Moderator:
      return MODERATOR_PERMISSIONS;
    default:
      return 0;
  }
}

/**
 * The signed-in member's permission set after the service changed their role: the role's own
 * set plus the voice grants, as a decimal text; null for a role without rank (keep what is held).
 */
export function permissionsAfterRoleChange(role: MemberRole, canUseGlobalVoice: boolean, canUseGroupVoice: boolean): string | null {
  if (role === MemberRole.Unspecified) return null;
  let bits = defaultPermissionsForRole(role);
  if (canUseGlobalVoice) bits |= Permission.UseGlobalVoice;
  if (canUseGroupVoice) bits |= Permission.UseGroupVoice;
  return String(bits);
}
