import { describe, expect, it } from 'vitest';
import { ApiError } from '../data/api/apiErrors';
import { MemberRole } from '../data/permissions/memberRole';
import { Permission } from '../data/permissions/permission';
import type { ServerChannel } from '../data/stores/useChannelsStore';
import { MEMBER_TAG_MAX_LENGTH, tagToSave } from './memberTag';
import { moveFailure, muteFailure } from './moderationOutcome';
import { moveTargets } from './moveTargets';
import { canEditMemberTag, popoverName } from './popoverRules';

const { Owner, Admin, Moderator, User, Unspecified } = MemberRole;
const TAGS = String(Permission.ManageTags);

describe('who may edit a member tag', () => {
  it.each([
    // me, them, my permissions, member?, expected
    ['own tag, plain user, no permissions', '1', '1', User, User, '0', true, true],
    ['own tag, role unknown', '1', '1', undefined, undefined, '0', true, true],
    ['owner with ManageTags on an admin', '1', '2', Owner, Admin, TAGS, true, true],
    ['admin with ManageTags on a moderator', '1', '2', Admin, Moderator, TAGS, true, true],
    ['moderator with ManageTags on another moderator', '1', '2', Moderator, Moderator, TAGS, true, false],
    ['admin with ManageTags on the owner', '1', '2', Admin, Owner, TAGS, true, false],
    ['admin without ManageTags on a user', '1', '2', Admin, User, '0', true, false],
    ['my role unknown', '1', '2', undefined, User, TAGS, true, false],
    ['their role unspecified', '1', '2', Owner, Unspecified, TAGS, true, false],
    ['not a member of the open server', '1', '2', Owner, User, TAGS, false, false],
    ['own card but not a member', '1', '1', User, User, '0', false, false],
  ] as const)('%s', (_case, myId, userId, myRole, theirRole, permissions, isMember, expected) => {
    expect(canEditMemberTag({ myId, userId, myRole, theirRole, permissions, isMember })).toBe(expected);
  });
});

describe('the shown name', () => {
  it.each([
    [{ displayName: 'Анна', username: 'anna' }, 'Анна'],
    [{ displayName: '', username: 'anna' }, 'anna'],
    [{ username: 'anna' }, 'anna'],
    [{}, ''],
  ])('%o shows %s', (user, name) => expect(popoverName(user)).toBe(name));
});

describe('the tag to save', () => {
  it.each([
    ['  ведущий  ', '', 'ведущий'],
    ['x'.repeat(40), '', 'x'.repeat(MEMBER_TAG_MAX_LENGTH)],
    ['same', 'same', undefined],
    [' same ', 'same', undefined],
    ['', 'old', ''],
  ])('%j over %j saves %j', (edited, shown, expected) => expect(tagToSave(edited, shown)).toBe(expected));
});

describe('move targets', () => {
  const channel = (id: string, type?: number, children?: ServerChannel[], serverId = 'S'): ServerChannel => ({ id, name: `c${id}`, server_id: serverId, type, children });
  const room = (id: string): ServerChannel => ({ id, name: `r${id}`, server_id: 'S', type: 1 });
  const channels = [
    channel('1', undefined, [room('11'), room('12')]),
    channel('2', 4),
    channel('3', 0),
    channel('5', 5),
    channel('9', 0, [], 'other'),
  ];

  it('lists call places of the server in order, rooms after their channel, the current one marked', () => {
    expect(moveTargets(channels, 'S', '12')).toEqual([
      { id: '1', name: 'c1', isRoom: false, isCurrent: false },
      { id: '11', name: 'r11', isRoom: true, isCurrent: false },
      { id: '12', name: 'r12', isRoom: true, isCurrent: true },
      { id: '3', name: 'c3', isRoom: false, isCurrent: false },
    ]);
  });

  it('is empty without a server', () => expect(moveTargets(channels, undefined, '1')).toEqual([]));
});

describe('moderation failures', () => {
  const apiError = (code: number, message?: string) => new ApiError(400, JSON.stringify({ code, ...(message && { message }) }));

  it.each([
    ['UNIMPLEMENTED', apiError(12, 'no'), { kind: 'unsupported' }],
    ['UNAVAILABLE', apiError(14), { kind: 'retry', description: expect.stringContaining('участник остался на месте') }],
    ['FAILED_PRECONDITION', apiError(9, 'x'), { kind: 'toast', message: 'Участник не подключён к голосовому чату — переместить его некуда' }],
    ['PERMISSION_DENIED with words of its own', apiError(7, 'scope'), { kind: 'toast', message: 'Недостаточно прав, чтобы переместить этого участника, либо канал вне вашей области' }],
    ['PERMISSION_DENIED without them', apiError(7), { kind: 'toast', message: 'Недостаточно прав, чтобы переместить этого участника, либо канал вне вашей области' }],
    ['another code', apiError(13, 'boom'), { kind: 'toast', message: 'Не удалось переместить участника. Попробуйте ещё раз' }],
    ['a transport failure', new Error('request failed: refused'), { kind: 'toast', message: 'Не удалось переместить участника. Попробуйте ещё раз' }],
  ])('a move refused with %s', (_case, error, outcome) => expect(moveFailure(error)).toEqual(outcome));

  it.each([
    ['UNAVAILABLE', apiError(14), { kind: 'retry', description: expect.stringContaining('Состояние участника сейчас неизвестно') }],
    ['PERMISSION_DENIED', apiError(7, 'not allowed to mute this member'), { kind: 'toast', message: 'Недостаточно прав, чтобы заглушить этого участника' }],
    ['another code', apiError(13, 'boom'), { kind: 'toast', message: 'Не удалось заглушить участника. Попробуйте ещё раз' }],
  ])('a mute refused with %s', (_case, error, outcome) => expect(muteFailure(error)).toEqual(outcome));
});
