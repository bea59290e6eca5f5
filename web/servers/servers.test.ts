import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useMembershipsStore } from '../data/stores/useMembershipsStore';
import { useServersStore, type Server } from '../data/stores/useServersStore';
import { fakeBridge } from '../platform/testing/fakeBridge';
import imagesSprite from '../assets/sprites/images.svg?raw';
import { channelPictureName } from './channels';
import { isServerNotFound, serverAgeDays, serverCoverUrl, serverIconUrl, serverJoinState } from './serverRecords';
import { markServerLeft, onServerLeft } from './serverMemberships';
import { fetchServer, joinServer, loadMyServers, searchServers } from './serversApi';
import { holdApi, settle } from './testing/heldApi';
import { ApiError } from '../data/api/apiErrors';

const MY_SERVERS = '/api/users/@me/servers';
const member = (id: string, extra: Partial<Server> = {}): Server => ({ id, name: `server ${id}`, viewer: { is_member: true }, ...extra });
const ids = () => useMembershipsStore.getState().ids;

afterEach(() => {
  useMembershipsStore.getState().clear();
  useServersStore.getState().clear();
  fakeBridge.reset();
});

describe('server records', () => {
  it.each([
    ['https://cdn.example/a.png', 'https://cdn.example/a.png'],
    ['data:image/png;base64,AA', 'data:image/png;base64,AA'],
    ['abc', 'https://store.test/icons/7/abc.webp'],
    ['', undefined],
    [null, undefined],
  ])('icon %j is %j', (icon, address) => {
    expect(serverIconUrl('7', icon)).toBe(address);
    expect(serverIconUrl('', 'abc')).toBeUndefined();
  });

  it('puts covers under /covers/', () => {
    expect(serverCoverUrl('7', 'c')).toBe('https://store.test/covers/7/c.webp');
  });

  it.each([
    ['a banned member', { is_banned: true, is_member: true }, 1, 'blocked'],
    ['a member', { is_member: true }, 2, 'open'],
    ['a pending request on a public server', { request_status: 1 }, 1, 'pending'],
    ['a private server', { request_status: 3 }, 2, 'apply'],
    ['a public server without viewer', undefined, 1, 'join'],
    ['a private server without viewer', undefined, 2, 'apply'],
  ] as const)('%s: %s', (_case, viewer, visibility, state) => {
    expect(serverJoinState({ id: '1', viewer, visibility })).toBe(state);
  });

  it('counts whole days, never below 0, and 0 for an unreadable time', () => {
    const now = Date.parse('2026-01-10T12:00:00Z');
    expect(serverAgeDays('2026-01-08T13:00:00Z', now)).toBe(1);
    expect(serverAgeDays('2026-02-01T00:00:00Z', now)).toBe(0);
    expect(serverAgeDays('yesterday', now)).toBe(0);
    expect(serverAgeDays(undefined, now)).toBe(0);
  });

  it('reads NOT_FOUND and "not found" messages as a missing server', () => {
    expect(isServerNotFound(new ApiError(404, JSON.stringify({ code: 5, message: 'gone' })))).toBe(true);
    expect(isServerNotFound(new Error('Server NOT_FOUND'))).toBe(true);
    expect(isServerNotFound(new Error('forbidden'))).toBe(false);
  });
});

describe('loadMyServers', () => {
  let api: ReturnType<typeof holdApi>;
  beforeEach(() => {
    api = holdApi();
  });

  it('keeps a server left during the request left, although the reply lists it', async () => {
    useMembershipsStore.getState().setAll(['1', '2']);
    const left = vi.fn();
    const stop = onServerLeft(left);
    const load = loadMyServers();
    markServerLeft('2');
    api.take(MY_SERVERS).answer(200, { servers: [member('1'), member('2')] });
    expect((await load).map((server) => server.id)).toEqual(['1']);
    expect(ids()).toEqual(['1']);
    expect(left.mock.calls).toEqual([['2']]);
    stop();
  });

  it('applies only the newer of two replies, and still answers the older caller', async () => {
    const older = loadMyServers();
    const newer = loadMyServers();
    api.take(MY_SERVERS).answer(200, { servers: [member('1')] });
    await settle();
    api.held[0].answer(200, { servers: [member('2')] });
    expect((await newer).map((server) => server.id)).toEqual(['2']);
    expect((await older).map((server) => server.id)).toEqual(['1']);
    expect(ids()).toEqual(['2']);
  });

  it('reports a membership the reply no longer lists as left', async () => {
    useMembershipsStore.getState().setAll(['1', '2']);
    const left = vi.fn();
    const stop = onServerLeft(left);
    const load = loadMyServers();
    api.take(MY_SERVERS).answer(200, { servers: [member('2')] });
    await load;
    expect(ids()).toEqual(['2']);
    expect(left.mock.calls).toEqual([['1']]);
    stop();
  });

  it('keeps a membership added while an older list was on its way, without reporting it left', async () => {
    useMembershipsStore.getState().setAll(['1']);
    const left = vi.fn();
    const stop = onServerLeft(left);
    const load = loadMyServers();
    const fetched = fetchServer('9');
    api.take('/api/v1/servers/9').answer(200, member('9'));
    await fetched;
    api.take(MY_SERVERS).answer(200, { servers: [member('1')] });
    await load;
    expect(ids()).toEqual(['1', '9']);
    expect(left).not.toHaveBeenCalled();
    stop();
  });

  it('merges the reply over the stored record and changes nothing on failure', async () => {
    useServersStore.getState().addOrUpdate({ id: '1', name: 'old', description: 'kept' });
    const load = loadMyServers();
    api.take(MY_SERVERS).answer(200, { servers: [member('1', { name: 'new' })] });
    await load;
    expect(useServersStore.getState().byId['1']).toMatchObject({ name: 'new', description: 'kept' });
    const failing = loadMyServers();
    api.take(MY_SERVERS).answer(500, { code: 13, message: 'down', details: [] });
    await expect(failing).rejects.toBeInstanceOf(ApiError);
    expect(ids()).toEqual(['1']);
  });
});

describe('fetchServer and searchServers', () => {
  let api: ReturnType<typeof holdApi>;
  beforeEach(() => {
    api = holdApi();
  });

  it('a stale fetch reply does not bring back a server left meanwhile; is_member false removes it', async () => {
    useMembershipsStore.getState().setAll(['5']);
    const fetched = fetchServer('5');
    markServerLeft('5');
    api.take('/api/v1/servers/5').answer(200, member('5'));
    await fetched;
    expect(ids()).toEqual([]);
    useMembershipsStore.getState().setAll(['6']);
    const other = fetchServer('6');
    api.take('/api/v1/servers/6').answer(200, member('6', { viewer: { is_member: false } }));
    await other;
    expect(ids()).toEqual([]);
  });

  it('sends the query trimmed and one tags parameter per tag; a blank query sends none', async () => {
    const search = searchServers({ query: '  кузня ', tags: ['cs', 'dota'], pageSize: 10, offset: 20 });
    api.take('/api/v1/servers?query=%D0%BA%D1%83%D0%B7%D0%BD%D1%8F&tags=cs&tags=dota&page_size=10&offset=20').answer(200, { servers: [] });
    expect(await search).toEqual({ servers: [], totalCount: 0 });
    const blank = searchServers({ query: '   ' });
    api.take('/api/v1/servers').answer(200, { servers: [member('3')], total_count: '12' });
    expect((await blank).totalCount).toBe(12);
    expect(ids()).toEqual(['3']);
  });

  it('a search does not re-add a server left while it ran', async () => {
    const search = searchServers({});
    markServerLeft('3');
    api.take('/api/v1/servers').answer(200, { servers: [member('3')] });
    await search;
    expect(ids()).toEqual([]);
  });

  it('joinServer fails with the reply message, succeeds on a plain reply', async () => {
    const failing = joinServer('4');
    api.take(MY_SERVERS + '/4').answer(200, { message: 'server is full' });
    await expect(failing).rejects.toThrow('server is full');
    const joined = joinServer('4');
    api.take(MY_SERVERS + '/4').answer(200, member('4'));
    await expect(joined).resolves.toBeUndefined();
  });
});

describe('channelPictureName', () => {
  it.each([
    ['its own picture', { id: '1', icon_sprite: { icon_id: 'flag' } }],
    ['no picture', { id: '2' }],
    ['an empty picture name', { id: '3', icon_sprite: { icon_id: '' } }],
  ])('a channel with %s shows a picture the images sprite holds', (_case, channel) => {
    expect(imagesSprite).toContain(`id="images/${channelPictureName(channel)}"`);
  });
});
