import { MemberRole, outranks } from '../../data/permissions/memberRole';
import type { ServerBan } from '../../users/bansApi';

export const banDisplayName = (ban: ServerBan): string => ban.user.displayName || ban.user.username || '';

/** A ban of an unknown rank may be lifted by anyone whose own role is known. */
export function canUnbanEntry(mine: MemberRole | undefined, ban: ServerBan): boolean {
  if (mine === undefined || mine === MemberRole.Unspecified) return false;
  return ban.roleAtBan === MemberRole.Unspecified || outranks(mine, ban.roleAtBan);
}

export function filterBans(bans: readonly ServerBan[], query: string): ServerBan[] {
  const wanted = query.trim().toLowerCase();
  return wanted === '' ? [...bans] : bans.filter((ban) => banDisplayName(ban).toLowerCase().includes(wanted));
}

export const emptyBansMessage = (total: number): string =>
  total === 0 ? 'На сервере нет заблокированных пользователей.' : 'Заблокированные пользователи не найдены.';
