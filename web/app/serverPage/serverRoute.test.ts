import { afterEach, describe, expect, it, vi } from 'vitest';
import { useChannelsStore, type ServerChannel } from '../../data/stores/useChannelsStore';
import { fakeBridge } from '../../platform/testing/fakeBridge';
import { useUserSettingsStore } from '../../platform/settings/useUserSettingsStore';
import { ChannelType } from '../../servers/channels';
import { holdApi, settle } from '../../servers/testing/heldApi';
import { lastChannelPath, pathLeavingRemovedPlace, refreshServerChannels, serverLoader, serverShouldRevalidate, serverStartLoader } from './serverRoute';

vi.mock('../../data/realtime/voicePresenceSubscription', () => ({ addVoicePresenceListener: vi.fn(), addVoicePresenceResyncListener: vi.fn(), subscribeVoicePresence: vi.fn() }));

const channels: ServerChannel[] = [
  { id: 'gv', type: ChannelType.GROUP_VOICE },
  { id: 'c1', children: [{ id: 'r1', parent_id: 'c1' }] },
  { id: 'c2', type: ChannelType.ANNOUNCEMENT },
];

function remember(path: string | undefined) {
  useUserSettingsStore.setState((state) => {
    state.settings.ui.lastPathByServer = path ? { s: path } : {};
  });
}

afterEach(() => remember(undefined));

describe('lastChannelPath', () => {
  it.each([
    ['nothing remembered', undefined, 'gv'],
    ['a channel and its room', 'c1/r1', 'c1/r1'],
    ['a room that was deleted', 'c1/r9', 'c1'],
    ['a channel alone', 'c2', 'c2'],
    ['a channel that is gone', 'c9', 'gv'],
    ['the group-voice channel', 'gv', 'gv'],
  ])('%s', (_case, remembered, path) => {
    remember(remembered);
    expect(lastChannelPath('s', channels)).toBe(path);
  });

  it('gives nothing for a server without channels', () => {
    remember('c1');
    expect(lastChannelPath('s', [])).toBeUndefined();
  });
});

describe('pathLeavingRemovedPlace', () => {
  it.each([
    ['an open channel that is there', 'c2', undefined, undefined],
    ['an open room that is there', 'c1', 'r1', undefined],
    ['a deleted room', 'c1', 'r9', 'c1'],
    ['a deleted channel: the first one the list shows', 'c9', undefined, 'c1'],
    ['the channel of a deleted room', 'c9', 'r1', 'c1'],
  ])('%s', (_case, channelId, roomId, path) => {
    expect(pathLeavingRemovedPlace(channels, channelId, roomId)).toBe(path);
  });

  it('leaves for the bare server address when no channel is left', () => {
    expect(pathLeavingRemovedPlace([], 'c1')).toBe('');
  });
});

describe('serverShouldRevalidate', () => {
  it.each([
    ['another channel of the server', { serverId: 's', channelId: 'a' }, { serverId: 's', channelId: 'b' }, undefined, false],
    ['a room of the server', { serverId: 's', channelId: 'a' }, { serverId: 's', channelId: 'a', roomId: 'r' }, undefined, false],
    ['the bare server address', { serverId: 's', channelId: 'a' }, { serverId: 's' }, undefined, true],
    ['another server', { serverId: 's', channelId: 'a' }, { serverId: 't', channelId: 'b' }, undefined, true],
    ['a form submission', { serverId: 's', channelId: 'a' }, { serverId: 's', channelId: 'b' }, 'POST', true],
  ] as const)('%s', (_case, currentParams, nextParams, formMethod, expected) => {
    expect(serverShouldRevalidate({ currentParams, nextParams, formMethod, defaultShouldRevalidate: true })).toBe(expected);
  });
});

describe('loading and refreshing the channel list', () => {
  const list = (serverId: string) => `/api/v1/servers/${serverId}/channels`;
  const channelsOf = (serverId: string, ...ids: string[]) => ({ channels: ids.map((id) => ({ id, server_id: serverId })) });
  const held = () => useChannelsStore.getState().ids;
  const load = (serverId: string) => serverLoader({ params: { serverId, channelId: 'c' }, request: new Request(`http://app/${serverId}/c`) });

  afterEach(() => {
    fakeBridge.reset();
    useChannelsStore.getState().clear();
  });

  it("keeps the newest server's channels when an older server's answer comes last", async () => {
    const api = holdApi();
    const toA = load('A');
    const toB = load('B');
    await settle();
    api.take(list('B')).answer(200, channelsOf('B', 'b1'));
    await toB;
    api.take(list('A')).answer(200, channelsOf('A', 'a1', 'a2'));
    await toA;
    expect(held()).toEqual(['b1']);
  });

  it.each([
    ['the held server changed', 'B', ['b1', 'b2']],
    ['a server that is not held', 'A', ['b1']],
  ])('a refresh for %s', async (_case, refreshed, expected) => {
    const api = holdApi();
    const opening = load('B');
    await settle();
    api.take(list('B')).answer(200, channelsOf('B', 'b1'));
    await opening;
    const refreshing = refreshServerChannels(refreshed);
    await settle();
    if (refreshed === 'B') api.take(list('B')).answer(200, channelsOf('B', 'b1', 'b2'));
    await refreshing;
    expect(held()).toEqual(expected);
  });

  it('drops a refresh overtaken by the opening of another server', async () => {
    const api = holdApi();
    const opening = load('B');
    await settle();
    api.take(list('B')).answer(200, channelsOf('B', 'b1'));
    await opening;
    const refreshing = refreshServerChannels('B');
    const toC = load('C');
    await settle();
    api.take(list('C')).answer(200, channelsOf('C', 'c1'));
    await toC;
    api.take(list('B')).answer(200, channelsOf('B', 'b1', 'b2'));
    await refreshing;
    expect(held()).toEqual(['c1']);
  });

  it.each([
    ['the server loader runs first', false],
    ['the bare address runs first', true],
  ])('the bare address opens a channel from the same one answer when %s', async (_case, bareFirst) => {
    const api = holdApi();
    const args = { params: { serverId: 'S' }, request: new Request('http://app/S') };
    const running = new Map<unknown, Promise<unknown>>();
    for (const loader of bareFirst ? [serverStartLoader, serverLoader] : [serverLoader, serverStartLoader]) running.set(loader, loader(args));
    const redirected = running.get(serverStartLoader)!.catch((thrown: unknown) => (thrown as Response).headers.get('Location'));
    const server = running.get(serverLoader) as Promise<ServerChannel[]>;
    await settle();
    api.take(list('S')).answer(200, channelsOf('S', 's1', 's2'));
    expect(await redirected).toBe('/S/s1');
    expect((await server).map(({ id }) => id)).toEqual(['s1', 's2']);
    expect(api.held).toEqual([]);
  });

  it('the bare address of a load overtaken by another server stays where it is', async () => {
    const api = holdApi();
    const bare = { params: { serverId: 'A' }, request: new Request('http://app/A') };
    const opening = serverStartLoader(bare);
    const toB = load('B');
    await settle();
    api.take(list('B')).answer(200, channelsOf('B', 'b1'));
    await toB;
    api.take(list('A')).answer(200, channelsOf('A', 'a1'));
    expect(await opening).toBeNull();
  });
});
