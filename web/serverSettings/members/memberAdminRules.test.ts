import { describe, expect, it } from 'vitest';
import { MemberRole } from '../../data/permissions/memberRole';
import { defaultPermissionsForRole, Permission } from '../../data/permissions/permission';
import type { ServerMember } from '../../data/stores/useMembersStore';
import { emptyMembersMessage, filterMembers, memberDialogRights, sortMembersByColumn, type MemberFilter } from './memberAdminRules';

const member = (id: string, name: string, role: MemberRole, extra: Partial<ServerMember> = {}): ServerMember => ({
  id,
  user: { id, username: name.toLowerCase(), displayName: name, avatar: '' } as ServerMember['user'],
  role,
  canUseGlobalVoice: false,
  canUseGroupVoice: false,
  joinedAt: '',
  tag: '',
  moderatorScopeAllChannels: false,
  moderatorScopeChannelIds: [],
  voiceMuted: false,
  ...extra,
});

const { Owner, Admin, Moderator, User } = MemberRole;
const permissionsOf = (role: MemberRole) => String(defaultPermissionsForRole(role));

describe('the rights matrix of the member dialog', () => {
  const rights = (mine: MemberRole, target: ServerMember) => memberDialogRights(mine, permissionsOf(mine), target, 'me');
  it.each([
    // viewer, target, role select, scope, ban, tag
    [Owner, Admin, true, true, true, true],
    [Owner, Moderator, true, true, true, true],
    [Admin, Owner, false, false, false, false],
    [Admin, Admin, false, false, false, false],
    [Admin, Moderator, true, true, true, true],
    [Admin, User, true, true, true, true],
    [Moderator, Admin, false, false, false, false],
    [Moderator, Moderator, false, false, false, false],
    [Moderator, User, false, false, true, true],
    [User, User, false, false, false, false],
  ])('%i on %i', (mine, target, roleSelect, scope, ban, tag) => {
    expect(rights(mine, member('t', 'Target', target))).toMatchObject({ roleSelect, scope, ban, tag });
  });

  it('offers the owner only "Владелец", disabled, and an admin Moderator and User for a user', () => {
    expect(rights(Admin, member('t', 'T', Owner)).roleOptions).toEqual([{ role: Owner, enabled: false }]);
    expect(rights(Admin, member('t', 'T', User)).roleOptions).toEqual([
      { role: Admin, enabled: false },
      { role: Moderator, enabled: true },
      { role: User, enabled: true },
    ]);
    expect(rights(Owner, member('t', 'T', User)).roleOptions[0]).toEqual({ role: Admin, enabled: true });
  });

  it('lets an admin grant a fellow admin a voice right but not take it away; the owner does both', () => {
    const without = member('t', 'T', Admin);
    const withGlobal = member('t', 'T', Admin, { canUseGlobalVoice: true });
    expect(rights(Admin, without).globalVoice).toBe(true);
    expect(rights(Admin, withGlobal).globalVoice).toBe(false);
    expect(rights(Owner, withGlobal).globalVoice).toBe(true);
    expect(rights(Moderator, member('t', 'T', User)).globalVoice).toBe(false);
  });

  it('lets everyone edit their own tag, and an unknown role nothing else', () => {
    const me = member('me', 'Me', User);
    expect(memberDialogRights(undefined, String(Permission.BanMember), me, 'me')).toMatchObject({ tag: true, ban: false, roleSelect: false });
  });
});

describe('filtering and sorting members', () => {
  const list = [
    member('1', 'Алиса', Owner),
    member('2', 'Борис', User, { tag: 'Ветеран', canUseGlobalVoice: true, canUseGroupVoice: true }),
    member('3', 'Вера', Moderator, { tag: 'Агент' }),
    member('4', 'Глеб', User, { canUseGroupVoice: true }),
  ];
  const filter = (extra: Partial<MemberFilter>): MemberFilter => ({ query: '', roleFilter: 'all', onlyGlobalVoice: false, onlyGroupVoice: false, ...extra });
  const ids = (members: ServerMember[]) => members.map((m) => m.id);

  it.each([
    [{ query: ' ве ' }, ['2', '3']],
    [{ query: 'агент' }, ['3']],
    [{ roleFilter: User }, ['2', '4']],
    [{ onlyGroupVoice: true }, ['2', '4']],
    [{ onlyGlobalVoice: true, onlyGroupVoice: true }, ['2']],
  ] as const)('%j keeps %j', (extra, expected) => expect(ids(filterMembers(list, filter(extra)))).toEqual(expected));

  it.each([
    [null, ['1', '2', '3', '4']],
    [{ key: 'user', dir: 'desc' }, ['4', '3', '2', '1']],
    [{ key: 'tag', dir: 'asc' }, ['3', '2', '1', '4']],
    [{ key: 'tag', dir: 'desc' }, ['2', '3', '4', '1']],
    [{ key: 'role', dir: 'desc' }, ['2', '4', '3', '1']],
    [{ key: 'voice', dir: 'asc' }, ['2', '4', '1', '3']],
  ] as const)('sorted by %j', (sort, expected) => expect(ids(sortMembersByColumn(list, sort))).toEqual(expected));

  it.each([
    [0, {}, 'Участники не найдены.'],
    [3, { query: 'x' }, 'Пользователи не найдены.'],
    [3, { onlyGlobalVoice: true }, 'Участники с Global Voice не найдены.'],
    [3, { onlyGroupVoice: true }, 'Участники с Group Voice не найдены.'],
    [3, { onlyGlobalVoice: true, onlyGroupVoice: true }, 'Пользователи не найдены.'],
  ])('empty message for %i members and %j', (total, extra, text) => expect(emptyMembersMessage(total, filter(extra))).toBe(text));
});
