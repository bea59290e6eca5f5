import { describe, expect, it } from 'vitest';
import { canActOnMember, canAssignRole, MemberRole, normalizeRole, outranks, rankAtLeast } from './memberRole';
import { defaultPermissionsForRole, hasPermission, Permission, permissionsAfterRoleChange } from './permission';

const { Unspecified, Owner, Admin, Moderator, User } = MemberRole;

describe('hasPermission', () => {
  it.each([
    ['193', Permission.BanMember, true],
    ['193', Permission.KickMember, false],
    ['193', Permission.BanMember | Permission.KickMember, false],
    [' 17103 ', Permission.ManageEvents | Permission.ManageRoles, true],
    ['16', Permission.UseGlobalVoice, true],
    ['256', Permission.ManageRoles, false],
    // Bits above 2^53 are read exactly.
    ['36028797018963968', 1n << 55n, true],
    ['36028797018963969', Permission.ManageJoinRequests, true],
    ['', Permission.ManageJoinRequests, false],
    [undefined, 0, false],
    [null, 0, false],
    ['abc', 0, false],
    ['0x40', Permission.BanMember, false],
    ['-1', Permission.BanMember, false],
  ])('%j with mask %s is %s', (permissions, mask, expected) => {
    expect(hasPermission(permissions, mask)).toBe(expected);
  });
});

describe('ranks', () => {
  it.each([
    // actor, target, outranks, rankAtLeast
    [Owner, Admin, true, true],
    [Admin, Owner, false, false],
    [Admin, Admin, false, true],
    [Moderator, User, true, true],
    [User, User, false, true],
    [Unspecified, User, false, false],
    [Owner, Unspecified, false, false],
    [Unspecified, Unspecified, false, false],
  ])('%i over %i', (actor, target, higher, atLeast) => {
    expect(outranks(actor, target)).toBe(higher);
    expect(canActOnMember(actor, target)).toBe(higher);
    expect(rankAtLeast(actor, target)).toBe(atLeast);
  });

  it.each([
    [Admin, Moderator, User, true],
    [Admin, User, Moderator, true],
    [Admin, Moderator, Admin, false],
    [Admin, Admin, User, false],
    [Owner, Admin, Owner, false],
    [Owner, User, Admin, true],
    [Owner, Moderator, Unspecified, false],
    [Moderator, Moderator, User, false],
    [Moderator, User, User, true],
  ])('canAssignRole(%i, %i, %i) is %s', (actor, target, next, allowed) => {
    expect(canAssignRole(actor, target, next)).toBe(allowed);
  });

  it.each([
    [-1, Unspecified],
    [0, Unspecified],
    [5, Unspecified],
    [2.5, Unspecified],
    [3, Moderator],
  ])('normalizeRole(%d) is %i', (role, normal) => {
    expect(normalizeRole(role)).toBe(normal);
  });
});

describe('role permission sets', () => {
  it.each([
    [Owner, 17103],
    [Admin, 17103],
    [Moderator, 193],
    [User, 0],
    [Unspecified, 0],
  ])('role %i has %i', (role, bits) => {
    expect(defaultPermissionsForRole(role)).toBe(bits);
    expect(hasPermission(String(bits), Permission.UseGlobalVoice | Permission.UseGroupVoice)).toBe(false);
  });

  it.each([
    [Moderator, true, false, '209'],
    [Admin, true, true, '17151'],
    [User, false, true, '32'],
    [Unspecified, true, true, null],
  ])('after a change to role %i with voice %s/%s the own set is %s', (role, global, group, bits) => {
    expect(permissionsAfterRoleChange(role, global, group)).toBe(bits);
  });
});
