import { afterEach, describe, expect, it } from 'vitest';
import type { ServerChannel } from '../../data/stores/useChannelsStore';
import { useUserSettingsStore } from '../../platform/settings/useUserSettingsStore';
import { ChannelType } from '../../servers/channels';
import { lastChannelPath, serverShouldRevalidate } from './serverRoute';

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
