import { beforeEach, describe, expect, it, vi } from 'vitest';
import { ChannelVoicePresence } from '../records/voicePresence';
import { useBlocksStore } from './useBlocksStore';
import { useChannelsStore } from './useChannelsStore';
import { useGlobalVoiceSessionsStore } from './useGlobalVoiceSessionsStore';
import { useJoinRequestCountsStore } from './useJoinRequestCountsStore';
import { heldMembers, useMembersStore } from './useMembersStore';

const memberFixture = (id: string) => ({
  id,
  user: { id, username: id },
  role: 4 as const,
  canUseGlobalVoice: false,
  canUseGroupVoice: false,
  joinedAt: '',
  tag: '',
  moderatorScopeAllChannels: false,
  moderatorScopeChannelIds: [],
  voiceMuted: false,
});
import { useMembershipsStore } from './useMembershipsStore';
import { useServerEventsStore, type ServerEventView } from './useServerEventsStore';
import { useServerScreenRequestStore } from './useServerScreenRequestStore';
import { useUnlockDialogStore } from './useUnlockDialogStore';
import { useVoicePanelMetaStore } from './useVoicePanelMetaStore';
import { useVoicePresenceStore } from './useVoicePresenceStore';

describe('useMembershipsStore', () => {
  it('keeps the first of repeated ids and changes nothing for a known id', () => {
    const store = useMembershipsStore.getState();
    store.setAll(['3', '1', '3']);
    expect(useMembershipsStore.getState().ids).toEqual(['3', '1']);
    const before = useMembershipsStore.getState().ids;
    store.add('1');
    store.remove('9');
    expect(useMembershipsStore.getState().ids).toBe(before);
    store.add('7');
    store.remove('3');
    expect(useMembershipsStore.getState().ids).toEqual(['1', '7']);
  });
});

describe('useJoinRequestCountsStore', () => {
  it('tells no subscriber about an unchanged count', () => {
    const listener = vi.fn();
    const unsubscribe = useJoinRequestCountsStore.subscribe(listener);
    useJoinRequestCountsStore.getState().setCount('3', 0);
    useJoinRequestCountsStore.getState().setCount('3', 0);
    useJoinRequestCountsStore.getState().setCount('3', 2);
    unsubscribe();
    expect(listener).toHaveBeenCalledTimes(2);
    expect(useJoinRequestCountsStore.getState().countByServer).toEqual({ 3: 2 });
  });
});

describe('useMembersStore', () => {
  it('replaces the members and their server in one update', () => {
    const member = (id: string, tag: string) => ({ ...memberFixture(id), tag });
    useMembersStore.getState().addOrUpdate(member('old', ''));
    const listener = vi.fn();
    const unsubscribe = useMembersStore.subscribe(listener);
    useMembersStore.getState().replaceMembersOf('3', [member('1', 'a'), member('2', ''), member('1', 'b')]);
    unsubscribe();
    expect(listener).toHaveBeenCalledTimes(1);
    const state = useMembersStore.getState();
    expect(state.ids.toArray()).toEqual(['1', '2']);
    expect(state.loadedServerId).toBe('3');
    expect(state.getById('1')?.tag).toBe('b');
    expect(state.getById('old')).toBeUndefined();
  });

  it('replaces a member where it stands, appends a new one, removes one, and leaves untouched records shared', () => {
    const member = (id: string, tag = '') => ({ ...memberFixture(id), tag });
    const many = Array.from({ length: 600 }, (_, i) => member(String(i)));
    useMembersStore.getState().replaceMembersOf('3', many);
    const before = useMembersStore.getState();
    before.addOrUpdate(member('42', 'moderator'));
    before.addOrUpdate(member('new'));
    useMembersStore.getState().remove('0');
    useMembersStore.getState().remove('absent');
    const after = useMembersStore.getState();
    expect(heldMembers(after).map((held) => held.id)).toEqual([...many.slice(1).map((held) => held.id), 'new']);
    expect(after.getById('42')?.tag).toBe('moderator');
    expect(before.byId.get('42')?.tag).toBe('');
    expect(after.getById('7')).toBe(many[7]);
    expect(after.ids.length).toBe(600);
  });
});

describe('useServerEventsStore', () => {
  const event = (id: string, startsAt: number, updatedAt = 1, name = ''): ServerEventView => ({
    id,
    serverId: '3',
    name,
    description: '',
    startsAt,
    endsAt: startsAt + 10,
    createdBy: '1',
    createdAt: 1,
    updatedAt,
  });
  const events = () => useServerEventsStore.getState().byServerId['3'];
  const version = () => useServerEventsStore.getState().dataVersion['3'];
  beforeEach(() => useServerEventsStore.getState().clear());

  it('sorts by start, then shorter id, then id text', () => {
    useServerEventsStore.getState().replaceAll('3', [event('10', 5), event('b', 5), event('9', 5), event('1', 9), event('a', 5)]);
    expect(events().map((held) => held.id)).toEqual(['9', 'a', 'b', '10', '1']);
    expect(version()).toBeUndefined();
  });

  it('ignores an upsert older than the held copy and takes an equal or newer one', () => {
    const store = useServerEventsStore.getState();
    store.upsert(event('8', 5, 10, 'held'));
    store.upsert(event('8', 5, 9, 'older'));
    expect([events()[0].name, version()]).toEqual(['held', 1]);
    store.upsert(event('8', 5, 10, 'same time'));
    expect([events()[0].name, version()]).toEqual(['same time', 2]);
  });

  it('counts a removal only for a server with a list', () => {
    const store = useServerEventsStore.getState();
    store.remove('3', '8');
    expect(useServerEventsStore.getState().byServerId).toEqual({});
    store.replaceAll('3', [event('8', 5)]);
    store.remove('3', 'absent');
    store.remove('3', '8');
    expect([events(), version()]).toEqual([[], 2]);
  });
});

describe('useVoicePresenceStore', () => {
  const store = () => useVoicePresenceStore.getState();
  const alice = { id: '1', username: 'alice', selfMute: false, selfDeaf: false };
  beforeEach(() => store().reset());

  it('fills channels from a snapshot and drops those without participants', () => {
    store().applyJoined('3', '41', alice);
    store().hydrateServer('3', [
      ChannelVoicePresence.fromJSON({ channel_id: '40', participants: [{ user_id: '2', username: 'bob' }, { user_id: '1', username: 'alice' }] }),
      ChannelVoicePresence.fromJSON({ channel_id: '41', participants: [] }),
    ]);
    expect(Object.keys(store().byChannel)).toEqual(['3:40']);
    expect(store().byChannel['3:40'].ids).toEqual(['2', '1']);
  });

  it('deletes a channel when its last participant leaves and ignores the state of an absent one', () => {
    store().applyJoined('3', '40', alice);
    store().applyJoined('3', '40', { ...alice, selfMute: true });
    expect(store().byChannel['3:40']).toEqual({ ids: ['1'], byId: { 1: { ...alice, selfMute: true } } });
    const before = store().byChannel;
    store().applyStateChanged('3', '40', '2', { selfMute: true, selfDeaf: true });
    expect(store().byChannel).toBe(before);
    store().applyEvent({ type: 'VOICE_PARTICIPANT_LEFT', serverId: '3', channelId: '40', userId: '1' });
    expect(store().byChannel).toEqual({});
  });

  it('clears one server only', () => {
    store().applyJoined('3', '40', alice);
    store().applyJoined('30', '40', alice);
    store().clearServer('3');
    expect(Object.keys(store().byChannel)).toEqual(['30:40']);
  });
});

describe('useGlobalVoiceSessionsStore', () => {
  it('adds, ends and clears sessions per server', () => {
    const session = (id: string) => ({ id, serverId: '3', broadcasterUserId: '1', broadcasterChannelId: '40', startedAt: '1' });
    const store = useGlobalVoiceSessionsStore.getState();
    store.addStarted(session('5'));
    store.hydrateServer('4', []);
    store.addStarted(session('6'));
    store.removeEnded('3', '5');
    store.removeEnded('9', '5');
    expect(useGlobalVoiceSessionsStore.getState().byServer).toEqual({ 3: { 6: session('6') }, 4: {} });
    store.clearServer('3');
    expect(useGlobalVoiceSessionsStore.getState().byServer).toEqual({ 4: {} });
  });
});

describe('useBlocksStore', () => {
  it('puts a new block first and removes by id', () => {
    const blocked = (id: string) => ({ id, username: id, blockedAt: 1 });
    const store = useBlocksStore.getState();
    store.setAll([blocked('1'), blocked('2')]);
    store.add(blocked('3'));
    store.add({ ...blocked('1'), username: 'renamed' });
    store.removeById('2');
    expect(useBlocksStore.getState()).toMatchObject({ order: ['3', '1'], loaded: true, byId: { 1: { username: 'renamed' } } });
    store.clear();
    expect(useBlocksStore.getState()).toMatchObject({ order: [], byId: {}, loaded: false });
  });
});

describe('useServerScreenRequestStore', () => {
  it('hands a pending screen only to its server, once', () => {
    const store = useServerScreenRequestStore.getState();
    store.request('3', 'events');
    expect(store.consume('4')).toBeNull();
    expect(store.consume('3')).toBe('events');
    expect(store.consume('3')).toBeNull();
  });
});

describe('useUnlockDialogStore', () => {
  it('asks for a room through its parent channel and answers an earlier request false', async () => {
    useChannelsStore.getState().replaceAll([{ id: '40', name: 'locked', children: [{ id: '41', parent_id: '40' }] }]);
    const first = useUnlockDialogStore.getState().show({ id: '41', parent_id: '40' });
    expect(useUnlockDialogStore.getState().channel).toMatchObject({ id: '40', name: 'locked' });
    const second = useUnlockDialogStore.getState().show({ id: '50', parent_id: '49' });
    await expect(first).resolves.toBe(false);
    expect(useUnlockDialogStore.getState().channel).toEqual({ id: '50', parent_id: '49' });
    useUnlockDialogStore.getState().hide(true);
    await expect(second).resolves.toBe(true);
    expect(useUnlockDialogStore.getState()).toMatchObject({ open: false, channel: null, resolve: null });
  });
});

describe('useVoicePanelMetaStore', () => {
  it('takes a value or a function of the previous one', () => {
    const meta = { channelId: '40', serverId: '3', channelName: 'Voice', serverName: 'Demo' };
    useVoicePanelMetaStore.getState().setMeta(meta);
    useVoicePanelMetaStore.getState().setMeta((previous) => previous && { ...previous, channelName: 'Renamed' });
    expect(useVoicePanelMetaStore.getState().meta).toEqual({ ...meta, channelName: 'Renamed' });
  });
});

describe('useEmojiSkinToneStore', () => {
  it.each([
    ['3', 3],
    ['7', 0],
    ['x', 0],
    [null, 0],
  ])('reads a stored %j as %i and saves a new tone as text', async (stored, tone) => {
    vi.resetModules();
    if (stored === null) localStorage.removeItem('vorn_emoji_skin_tone');
    else localStorage.setItem('vorn_emoji_skin_tone', stored);
    const { useEmojiSkinToneStore } = await import('./useEmojiSkinToneStore');
    expect(useEmojiSkinToneStore.getState().tone).toBe(tone);
    useEmojiSkinToneStore.getState().setTone(5);
    expect(localStorage.getItem('vorn_emoji_skin_tone')).toBe('5');
  });
});
