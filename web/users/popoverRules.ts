import { MemberRole, outranks } from '../data/permissions/memberRole';
import { hasPermission, Permission } from '../data/permissions/permission';

/** The name a card shows: the display name when the record has one (an empty one too), else the username. */
export function popoverName(user: { displayName?: string; username?: string }): string {
  return user.displayName || user.username || '';
}

export interface TagEditRights {
  myId: string | undefined;
  userId: string;
  /** The user is a member of the open server. */
  isMember: boolean;
  /** The server record's permission set of the signed-in user. */
  permissions: string | undefined;
  myRole: MemberRole | undefined;
  theirRole: MemberRole | undefined;
}

/** A member edits their own tag; others' tags need ManageTags and a higher rank. */
export function canEditMemberTag({ myId, userId, isMember, permissions, myRole, theirRole }: TagEditRights): boolean {
  if (!isMember) return false;
  if (myId !== undefined && myId === userId) return true;
  return hasPermission(permissions, Permission.ManageTags) && outranks(myRole ?? MemberRole.Unspecified, theirRole ?? MemberRole.Unspecified);
}
