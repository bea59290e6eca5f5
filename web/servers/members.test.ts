import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { MemberRole } from '../data/permissions/memberRole';
import { ServerMemberUpdatedEvent } from '../data/realtime/dispatchPayloads';
import { heldMembers, useMembersStore } from '../data/stores/useMembersStore';
import { fakeBridge } from '../platform/testing/fakeBridge';
import { compareMembersByName, sortMembersByRole } from './memberOrder';
import { listMembers, onServerMemberRemoved, onServerMemberUpdated, refreshMembers, toServerMember } from './members';
import { holdApi } from './testing/heldApi';

const entry = (id: string, name: string, role: string | number = 'SERVER_ROLE_USER', extra: object = {}) => ({
  user: { id, username: name.toLowerCase(), display_name: name },
  role,
  ...extra,
});
const update = (serverId: string, userId: string, fields: object = {}) =>
  ServerMemberUpdatedEvent.fromJSON({ server_id: serverId, user_id: userId, role: 'SERVER_ROLE_MODERATOR', tag: 'new', ...fields });
const path = (serverId: string) => `/api/v1/servers/${serverId}/members`;
const held = () => {
  const state = useMembersStore.getState();
  return { server: state.loadedServerId, members: heldMembers(state).map((member) => `${member.user.displayName}:${member.role}:${member.tag}`) };
};

let api: ReturnType<typeof holdApi>;
beforeEach(() => {
  api = holdApi();
  useMembersStore.getState().clear();
  useMembersStore.setState({ activeServerId: 'A', loadedServerId: null });
});
afterEach(() => fakeBridge.reset());

describe('member records', () => {
  it('reads snake_case and camelCase keys, roles by name or number, and scope ids as text', () => {
    const member = toServerMember({
      user: { id: '5', username: 'nina' },
      role: 3,
      canUseGlobalVoice: true,
      moderator_scope_channel_ids: [12, '13'],
      voice_muted: true,
    });
    expect(member).toMatchObject({ id: '5', role: MemberRole.Moderator, canUseGlobalVoice: true, canUseGroupVoice: false, moderatorScopeChannelIds: ['12', '13'], voiceMuted: true, tag: '', joinedAt: '' });
    expect(toServerMember({ user: { id: '6' }, role: 'SERVER_ROLE_NOBODY', moderator_scope_channel_ids: 'x' })).toMatchObject({ role: MemberRole.Unspecified, moderatorScopeChannelIds: [] });
  });

  it('sorts by role, then by name in the ru collation (Cyrillic first) ignoring case and accents', () => {
    const members = [
      entry('1', 'борис', 4),
      entry('2', 'Ёжик', 4),
      entry('3', 'Анна', 2),
      entry('4', 'Zed', 1),
      entry('5', 'Ann', 0),
      { user: { id: '6', username: 'ghost' }, role: 4 },
      { user: { id: '7', username: '' }, role: 4 },
      entry('8', 'Борис', 4),
    ].map(toServerMember);
    expect(sortMembersByRole(members).map((member) => member.id)).toEqual(['4', '3', '7', '1', '8', '2', '6', '5']);
    expect(compareMembersByName(members[0], members[7])).toBe(0);
  });
});

describe('member loads and realtime events', () => {
  it('shares one request between two callers of listMembers; refreshMembers starts another', async () => {
    const first = listMembers('A');
    const second = listMembers('A');
    expect(first).toBe(second);
    const refresh = refreshMembers('A');
    expect(api.held.map((call) => call.path)).toEqual([path('A'), path('A')]);
    api.held[1].answer(200, { members: [entry('1', 'Newer')] });
    await refresh;
    api.held[0].answer(200, { members: [entry('1', 'Older')] });
    await first;
    expect(held()).toEqual({ server: 'A', members: ['Newer:4:'] });
  });

  it('replays events that arrived during the request onto its reply', async () => {
    const load = listMembers('A');
    onServerMemberRemoved('A', '2');
    onServerMemberUpdated(update('A', '1'));
    onServerMemberUpdated(update('A', '1', { role: 0, tag: 'kept role' }));
    onServerMemberUpdated(update('A', '9'));
    onServerMemberUpdated(update('B', '1'));
    api.take(path('A')).answer(200, { members: [entry('1', 'Bob'), entry('2', 'Gone'), entry('3', 'Vera')] });
    await load;
    expect(held()).toEqual({ server: 'A', members: ['Bob:3:kept role', 'Vera:4:'] });
  });

  it('applies events to held members at once, and a later load does not replay events from before it', async () => {
    const load = listMembers('A');
    api.take(path('A')).answer(200, { members: [entry('1', 'Bob')] });
    await load;
    onServerMemberUpdated(update('A', '1'));
    expect(held().members).toEqual(['Bob:3:new']);
    const reload = refreshMembers('A');
    api.take(path('A')).answer(200, { members: [entry('1', 'Bob', 'SERVER_ROLE_ADMIN', { tag: 'fresh' })] });
    await reload;
    expect(held().members).toEqual(['Bob:2:fresh']);
  });

  it('drops a load of a server the user has left for another', async () => {
    const load = listMembers('A');
    useMembersStore.getState().setActiveServerId('B');
    api.take(path('A')).answer(200, { members: [entry('1', 'Bob')] });
    expect(await load).toHaveLength(1);
    expect(held()).toEqual({ server: null, members: [] });
  });

  it('leaves the store alone on failure and starts a new load next time', async () => {
    const load = listMembers('A');
    api.take(path('A')).answer(503, { code: 14, message: 'down', details: [] });
    await expect(load).rejects.toThrow('down');
    expect(held().server).toBeNull();
    const again = listMembers('A');
    expect(again).not.toBe(load);
    api.take(path('A')).answer(200, { members: [] });
    await again;
    expect(held().server).toBe('A');
  });
});

