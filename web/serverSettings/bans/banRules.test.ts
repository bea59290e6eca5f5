import { describe, expect, it } from 'vitest';
import { MemberRole } from '../../data/permissions/memberRole';
import { toServerBan, type ServerBan } from '../../users/bansApi';
import { canUnbanEntry, emptyBansMessage, filterBans } from './banRules';

const ban = (id: string, displayName: string, username: string, role?: string): ServerBan =>
  toServerBan({ user: { id, username, display_name: displayName }, ...(role && { role_at_ban: role }), banned_at: '2026-12-01T10:00:00Z' });

describe('bans', () => {
  const bans = [ban('1', 'Игорь', 'igor', 'SERVER_ROLE_MODERATOR'), ban('2', '', 'ghost_user'), ban('3', 'Вера', 'vera', 'SERVER_ROLE_USER')];

  it('reads an entry, snake_case first, a missing role as unspecified', () => {
    expect(bans[0]).toMatchObject({ id: '1', roleAtBan: MemberRole.Moderator, bannedAt: '2026-12-01T10:00:00Z', bannedBy: '', reason: '' });
    expect(bans[1].roleAtBan).toBe(MemberRole.Unspecified);
    expect(toServerBan({ user: { id: '9' }, bannedBy: '5', reason: 'спам' })).toMatchObject({ bannedBy: '5', reason: 'спам' });
  });

  it.each([
    [' GHOST ', ['2']],
    ['ве', ['3']],
    ['', ['1', '2', '3']],
  ])('%j finds %j, by username when there is no display name', (query, ids) => expect(filterBans(bans, query).map((b) => b.id)).toEqual(ids));

  it.each([
    [MemberRole.Moderator, 0, false],
    [MemberRole.Admin, 0, true],
    [MemberRole.Moderator, 1, true],
    [MemberRole.User, 1, true],
    [undefined, 1, false],
    [MemberRole.Moderator, 2, true],
  ] as const)('a %s may lift ban %i: %s', (mine, index, allowed) => expect(canUnbanEntry(mine, bans[index])).toBe(allowed));

  it('says whether the server has no bans or the search found none', () => {
    expect(emptyBansMessage(0)).toBe('На сервере нет заблокированных пользователей.');
    expect(emptyBansMessage(2)).toBe('Заблокированные пользователи не найдены.');
  });
});
