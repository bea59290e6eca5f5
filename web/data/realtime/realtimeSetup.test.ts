import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { RealtimeNeighbours } from './realtimeNeighbours';
import { freshRealtime } from './testing/freshRealtime';

vi.mock('centrifuge', () => import('./testing/fakeCentrifuge'));

const ALICE = { id: '7', username: 'alice' };
const BOB = { id: '8', username: 'bob' };
const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

let env: Awaited<ReturnType<typeof freshRealtime>>;
let calls: string[];

/** Every neighbour operation, recording its name (and argument) when called. */
function recordingNeighbours(): Partial<RealtimeNeighbours> {
  const record = (name: string) => (...args: unknown[]) => {
    calls.push([name, ...args.map(String)].join(' '));
    return Promise.resolve();
  };
  const names = [
    'loadBlocks', 'startDmNotifier', 'stopDmNotifier', 'enableDmNotifier', 'startMentionNotifier', 'stopMentionNotifier',
    'armMentionNotifier', 'clearAttachmentCache', 'notifyServerEvent', 'clearNotifiedServerEvents', 'loadMyServers',
    'fetchServer', 'refreshServerChannels', 'markServerLeft', 'onServerMemberRemoved', 'applyOwnMemberUpdate', 'refreshMembers',
    'notifyJoinRequestsChanged', 'loadServerEvents', 'resetServerEvents', 'clearEventsSeenMarks', 'setEventsSeenUser',
  ] as const;
  return {
    ...Object.fromEntries(names.map((name) => [name, record(name)])),
    onServerMemberUpdated: (event) => calls.push(`onServerMemberUpdated ${event.userId}`),
    readableEventServers: () => [],
    deniedEventServers: () => ['5'],
  };
}

async function modules() {
  const { FakeStoreFacility } = await import('../../platform/testing/fakeStoreFacility');
  new FakeStoreFacility().install();
  const [setup, session, neighbours, memberships, client, personal, channel, voice, hints, handlers] = await Promise.all([
    import('./setupRealtimeHandlers'),
    import('../session/useSessionStore'),
    import('./realtimeNeighbours'),
    import('../stores/useMembershipsStore'),
    import('./realtimeClient'),
    import('./personalDispatch'),
    import('./channelDispatch'),
    import('./voicePresenceSubscription'),
    import('./serverHintSubscriptions'),
    import('./handleDispatchEvent'),
  ]);
  neighbours.provideRealtimeNeighbours(recordingNeighbours());
  return {
    ...setup,
    ...client,
    ...personal,
    ...channel,
    ...voice,
    ...hints,
    ...handlers,
    session: () => session.useSessionStore.getState(),
    memberships: () => memberships.useMembershipsStore.getState(),
    provide: neighbours.provideRealtimeNeighbours,
  };
}

let m: Awaited<ReturnType<typeof modules>>;
beforeEach(async () => {
  env = await freshRealtime();
  calls = [];
  // Sync pages of the reloads: nothing to pull.
  env.api.otherRequests = (path) =>
    path.includes('/sync') ? { status: 200, body: '{"next_page_token":"","snapshot_version":"1"}' } : { status: 404, body: '' };
  m = await modules();
});
afterEach(() => vi.restoreAllMocks());

const message = (id: string) => ({ event_id: `e${id}`, message_created: { message: { id, channel_id: '31' } } });

describe('the sign-out reset', () => {
  it('clears everything of the user in order and ends their connection', async () => {
    const [dms, serverInbox, channelInbox, blocks, notifications, paging, cursors, signedIn, locks] = await Promise.all([
      import('../stores/useDmChannelsStore'),
      import('../stores/useServerInboxStore'),
      import('../sync/useChannelInboxStore'),
      import('../stores/useBlocksStore'),
      import('../notifications/useNotificationSettingsStore'),
      import('../stores/useMessageListStore'),
      import('../sync/syncCursors'),
      import('./signedInRealtime'),
      import('../stores/useChannelLocksStore'),
    ]);
    await m.setupRealtimeHandlers();
    m.session().setMe(ALICE);
    await m.syncPersonalDispatchSubscription('7');
    await m.syncChannelDispatchSubscription('31');
    await m.subscribeVoicePresence('3');
    await m.syncServerHintSubscriptions(['3']);
    dms.useDmChannelsStore.getState().addOrUpdate({ id: '50', name: '', recipients: [], unreadCount: 1, unreadMentionCount: 0, lastReadMessageId: '0', lastMessageAt: '0' });
    serverInbox.useServerInboxStore.getState().addOrUpdate({ id: '3', hasUnreadMentions: true });
    channelInbox.useChannelInboxStore.getState().addOrUpdate({ id: '31', serverId: '3', hasUnreadMentions: true, lastReadMessageId: '0' });
    blocks.useBlocksStore.getState().add({ id: '9', username: 'eve', blockedAt: 1 });
    notifications.useNotificationSettingsStore.getState().setAll({ x: { muted: true, desktop: true, sound: true } });
    paging.useMessageListStore.getState().setLoadedChannelId('31');
    locks.useChannelLocksStore.getState().setBlock('32', 'locked');
    cursors.setPersonalCursor('44');
    cursors.setChannelInboxCursor('3', '12');
    signedIn.takeInitialPersonalPull();
    const unreadWhenNotifiersStopped: number[] = [];
    m.provide({ stopDmNotifier: () => void unreadWhenNotifiersStopped.push(dms.useDmChannelsStore.getState().ids.length) });
    calls = [];

    m.session().setMe(null);

    expect(calls).toEqual([
      'stopMentionNotifier',
      'clearAttachmentCache',
      'resetServerEvents',
      'clearNotifiedServerEvents',
      'clearEventsSeenMarks',
      'setEventsSeenUser null',
    ]);
    expect(unreadWhenNotifiersStopped).toEqual([1]);
    expect([
      dms.useDmChannelsStore.getState().ids,
      serverInbox.useServerInboxStore.getState().ids,
      channelInbox.useChannelInboxStore.getState().ids,
      blocks.useBlocksStore.getState().order,
    ]).toEqual([[], [], [], []]);
    expect(notifications.useNotificationSettingsStore.getState().loaded).toBe(false);
    expect(paging.useMessageListStore.getState().loadedChannelId).toBeNull();
    expect(locks.useChannelLocksStore.getState().blocks).toEqual({});
    expect([cursors.personalCursor(), cursors.channelInboxCursor('3')]).toEqual(['0', '0']);
    expect(signedIn.takeInitialPersonalPull()).toBe(true);
    const client = env.client();
    expect(client.listenerCount('publication')).toBe(0);
    expect([...client.subscriptionsByName.values()].filter((sub) => sub.state !== 'unsubscribed')).toEqual([]);
    expect([client.state, client.token]).toEqual(['disconnected', '']);
  });

  it('runs every step even when one fails', async () => {
    const { useBlocksStore } = await import('../stores/useBlocksStore');
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    await m.setupRealtimeHandlers();
    m.provide({
      stopDmNotifier: () => {
        throw new Error('notifier broke');
      },
    });
    useBlocksStore.getState().add({ id: '9', username: 'eve', blockedAt: 1 });
    m.session().setMe(ALICE);
    m.session().setMe(null);
    expect(useBlocksStore.getState().order).toEqual([]);
    expect(calls).toContain('setEventsSeenUser null');
    expect(error).toHaveBeenCalledWith('resetRealtimeState: stopDmNotifier failed', expect.any(Error));
  });

  it('is installed even when the first connection fails; the connection after the first one reloads', async () => {
    env.Centrifuge.connectOutcome = 'fail';
    await expect(m.setupRealtimeHandlers()).rejects.toThrow('disconnected');
    m.session().setMe(ALICE);
    m.session().setMe(null);
    expect(calls).toContain('stopMentionNotifier');

    env.Centrifuge.connectOutcome = 'connect';
    calls = [];
    await m.getRealtimeClient();
    expect(calls).toEqual([]);
    env.client().emit('connected', {});
    expect(calls).toEqual(['loadMyServers', 'loadBlocks']);
  });

  it("takes the next user's first connection after a sign-out for no reconnection", async () => {
    await m.setupRealtimeHandlers();
    m.session().setMe(ALICE);
    await m.syncPersonalDispatchSubscription('7');
    m.session().setMe(null);

    env.api.tokenUser = '8';
    m.session().setMe(BOB);
    calls = [];
    env.api.requests.length = 0;
    await m.syncPersonalDispatchSubscription('8');
    await settle();
    expect(env.client().connectedWith).toEqual(['connection of 7', 'connection of 8']);
    expect([calls, env.api.requests]).toEqual([[], ['/api/v1/rtc/connection-token']]);

    // A loss of Bob's connection is a reconnection again.
    env.client().emit('connected', {});
    await settle();
    expect(calls).toEqual(['loadMyServers', 'loadBlocks']);
  });

  it('lets no event of the previous user reach the next one', async () => {
    const { useMessagesStore } = await import('../messages/useMessagesStore');
    await m.setupRealtimeHandlers();
    m.session().setMe(ALICE);
    await m.syncPersonalDispatchSubscription('7');
    m.session().setMe(null);

    env.api.tokenUser = '8';
    m.session().setMe(BOB);
    await m.syncPersonalDispatchSubscription('8');
    useMessagesStore.getState().setActiveChannelId('31');
    env.client().publishServerSide('personal:7', message('70'));
    env.client().publishServerSide('personal:8', message('80'));
    expect(env.client().connectedWith).toEqual(['connection of 7', 'connection of 8']);
    expect([...useMessagesStore.getState().ids]).toEqual(['80']);
  });
});

describe('realtime set-up', () => {
  it('installs its listeners once; a reconnection starts each reload once with the memberships of that moment', async () => {
    await m.setupRealtimeHandlers();
    await m.setupRealtimeHandlers();
    m.session().setMe(ALICE);
    m.memberships().setAll(['3', '4']);
    await settle();
    calls = [];
    env.api.requests.length = 0;

    env.client().emit('connected', {});
    await settle();

    expect(calls).toEqual(['loadMyServers', 'loadBlocks']);
    expect(env.api.requests.toSorted()).toEqual([
      '/api/v1/servers/3/messaging/channel-inbox/sync',
      '/api/v1/servers/4/messaging/channel-inbox/sync',
      '/api/v1/users/@me/messaging/sync',
    ]);
    expect([...env.client().subscriptionsByName.keys()].toSorted()).toEqual(['server_hint:3', 'server_hint:4']);
  });

  it('follows the memberships with the hint subscriptions, ignoring a new order', async () => {
    await m.setupRealtimeHandlers();
    m.memberships().setAll(['3', '4']);
    await settle();
    const subscribed = () => [...env.client().subscriptionsByName.values()].filter((sub) => sub.state !== 'unsubscribed');
    const before = env.api.requests.length;
    m.memberships().setAll(['4', '3']);
    await settle();
    expect(env.api.requests.length).toBe(before);
    m.memberships().add('5');
    await settle();
    expect(subscribed().map((sub) => sub.channel).toSorted()).toEqual(['server_hint:3', 'server_hint:4', 'server_hint:5']);
    expect(calls).toEqual(['loadServerEvents 5']);
  });

  it("applies a member update to the user's own permissions only from the personal stream", async () => {
    await m.setupRealtimeHandlers();
    m.session().setMe(ALICE);
    const update = (userId: string) => ({
      event_id: `u${userId}`,
      stream_type: 3,
      server_member_updated: { server_id: '3', user_id: userId, role: 'SERVER_ROLE_ADMIN', can_use_group_voice: true },
    });
    m.handleDispatchPublication({ ...update('7'), stream_type: 2 });
    m.handleDispatchPublication({ ...update('8'), stream_type: 2 });
    await m.syncServerHintSubscriptions(['3']);
    env.client().getSubscription('server_hint:3')!.publish(update('7'));
    expect(calls).toEqual([
      'onServerMemberUpdated 7',
      'applyOwnMemberUpdate 3 2 false true',
      'onServerMemberUpdated 8',
      'onServerMemberUpdated 7',
    ]);
  });

  it("takes the server's channel list again on its state hint", async () => {
    await m.setupRealtimeHandlers();
    m.session().setMe(ALICE);
    await m.syncServerHintSubscriptions(['3']);
    const hints = env.client().getSubscription('server_hint:3')!;
    hints.publish({ event_id: 's1', stream_type: 3, server_state_sync_required: { server_id: '3' } });
    expect(calls.filter((call) => call.startsWith('refreshServerChannels'))).toEqual(['refreshServerChannels 3']);
  });

  it('leaves a server the signed-in user was removed from', async () => {
    await m.setupRealtimeHandlers();
    m.session().setMe(ALICE);
    m.handleDispatchPublication({ event_id: 'r8', server_member_removed: { server_id: '3', user_id: '8' } });
    m.handleDispatchPublication({ event_id: 'r7', server_member_removed: { server_id: '3', user_id: '7' } });
    expect(calls).toEqual(['onServerMemberRemoved 3 8', 'onServerMemberRemoved 3 7', 'markServerLeft 3']);
  });

  it('starts the notifiers once per signed-in user, and again after a sign-out', async () => {
    const { setRealtimeUser } = await import('./signedInRealtime');
    await m.setupRealtimeHandlers();
    m.session().setMe(ALICE);
    setRealtimeUser('7');
    setRealtimeUser('7');
    m.session().setMe(null);
    calls = [];
    m.session().setMe(ALICE);
    setRealtimeUser('7');
    expect(calls).toEqual(['startDmNotifier', 'startMentionNotifier']);
  });
});
