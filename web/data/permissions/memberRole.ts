/** A member's role; a lower number is a higher rank, and Unspecified has no rank. */
export const MemberRole = {
  Unspecified: 0,
  Owner: 1,
  Admin: 2,
  Moderator: 3,
  User: 4,
} as const;
export type MemberRole = (typeof MemberRole)[keyof typeof MemberRole];

/** A role read from the service (which may read as -1) as one of the five. */
export function normalizeRole(role: number): MemberRole {
  return Number.isInteger(role) && role >= MemberRole.Owner && role <= MemberRole.User ? (role as MemberRole) : MemberRole.Unspecified;
}

const ranked = (...roles: MemberRole[]) => roles.every((role) => role !== MemberRole.Unspecified);

/** Strictly higher rank. */
export function outranks(actor: MemberRole, target: MemberRole): boolean {
  return ranked(actor, target) && actor < target;
}

export function rankAtLeast(actor: MemberRole, target: MemberRole): boolean {
  return ranked(actor, target) && actor <= target;
}

/** Whether the actor may act on the target member (kick, ban, take a voice grant). */
export const canActOnMember = outranks;

/** Nobody gives Owner this way; a new role must rank strictly below the actor. */
export function canAssignRole(actor: MemberRole, target: MemberRole, next: MemberRole): boolean {
  if (next === MemberRole.Owner || next === MemberRole.Unspecified) return false;
  return outranks(actor, target) && next > actor;
}
