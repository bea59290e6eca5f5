import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { freshRealtime, refusal } from './testing/freshRealtime';

vi.mock('centrifuge', () => import('./testing/fakeCentrifuge'));

let env: Awaited<ReturnType<typeof freshRealtime>>;
beforeEach(async () => {
  env = await freshRealtime();
});
afterEach(() => vi.restoreAllMocks());

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));
const tokenRequests = () => env.api.requests.filter((path) => path.startsWith('/api/v1/rtc/subscription-token'));

describe('the realtime client', () => {
  it('connects once for every caller, with a token from the REST API', async () => {
    const { getRealtimeClient } = await import('./realtimeClient');
    const [first, second] = await Promise.all([getRealtimeClient(), getRealtimeClient()]);
    expect(first).toBe(second);
    expect(env.Centrifuge.instances).toHaveLength(1);
    expect(env.client()).toMatchObject({ endpoint: 'ws://realtime.test/connection/websocket', connects: 1 });
    expect(env.client().connectedWith).toEqual(['connection of 7']);
  });

  it('connects the same client again after a first connection failed for good', async () => {
    const { getRealtimeClient } = await import('./realtimeClient');
    env.Centrifuge.connectOutcome = 'fail';
    await expect(getRealtimeClient()).rejects.toThrow('disconnected');
    env.Centrifuge.connectOutcome = 'connect';
    await getRealtimeClient();
    expect(env.Centrifuge.instances).toHaveLength(1);
    expect(env.client().connects).toBe(2);
  });

  it.each([
    ['connection', '{}', 'connection token missing in response'],
    ['subscription', '{"token":""}', 'subscription token missing in response'],
  ])('refuses a %s token reply without a token', async (kind, body, message) => {
    const { fetchConnectionToken, fetchSubscriptionToken } = await import('./realtimeTokens');
    env.fakeBridge.handle('api_fetch', () => ({ status: 200, body, headers: [] }));
    const fetch = kind === 'connection' ? fetchConnectionToken() : fetchSubscriptionToken('channel:31');
    await expect(fetch).rejects.toThrow(message);
  });

  it('asks for a subscription token with the channel name form-encoded', async () => {
    const { fetchSubscriptionToken } = await import('./realtimeTokens');
    await expect(fetchSubscriptionToken('voice_presence:server:3')).resolves.toBe('subscription of voice_presence:server:3');
    expect(env.api.requests).toEqual(['/api/v1/rtc/subscription-token?channel=voice_presence%3Aserver%3A3']);
  });
});

describe('the open channel stream', () => {
  it('keeps the subscription of the channel already served without asking for a token again', async () => {
    const { syncChannelDispatchSubscription } = await import('./channelDispatch');
    await syncChannelDispatchSubscription('31');
    const subscription = env.client().getSubscription('channel:31');
    await syncChannelDispatchSubscription('31');
    expect(env.client().getSubscription('channel:31')).toBe(subscription);
    expect(tokenRequests()).toHaveLength(1);
  });

  it('ends the old channel before asking for the new channel token', async () => {
    const { syncChannelDispatchSubscription } = await import('./channelDispatch');
    await syncChannelDispatchSubscription('31');
    const old = env.client().getSubscription('channel:31')!;
    const oldStateWhenAsked: string[] = [];
    env.api.onRequest = (path) => {
      if (path.endsWith('channel%3A32')) oldStateWhenAsked.push(old.state);
    };
    await syncChannelDispatchSubscription('32');
    expect(oldStateWhenAsked).toEqual(['unsubscribed']);
    expect(env.client().removed).toEqual([old]);
  });

  it('ends the subscription for good on a refusal, until the channel is entered again', async () => {
    const { syncChannelDispatchSubscription } = await import('./channelDispatch');
    vi.spyOn(console, 'error').mockImplementation(() => {});
    env.api.refusals.set('channel:31', refusal(400, 9));
    await syncChannelDispatchSubscription('31');
    await settle();
    expect(env.client().getSubscription('channel:31')).toBeNull();
    env.api.refusals.clear();
    await syncChannelDispatchSubscription('31');
    await settle();
    expect(env.client().getSubscription('channel:31')?.state).toBe('subscribed');
  });

  it('keeps the subscription on other token failures, leaving the retry to the library', async () => {
    const { syncChannelDispatchSubscription } = await import('./channelDispatch');
    vi.spyOn(console, 'error').mockImplementation(() => {});
    env.api.refusals.set('channel:31', refusal(500, 13));
    await syncChannelDispatchSubscription('31');
    await settle();
    expect(env.client().getSubscription('channel:31')).not.toBeNull();
  });

  it('hands its publications to the message store', async () => {
    const { syncChannelDispatchSubscription } = await import('./channelDispatch');
    const { useMessagesStore } = await import('../messages/useMessagesStore');
    useMessagesStore.getState().setActiveChannelId('31');
    await syncChannelDispatchSubscription('31');
    env.client().getSubscription('channel:31')!.publish({ event_id: 'e1', message_created: { message: { id: '5', channel_id: '31' } } });
    expect([...useMessagesStore.getState().ids]).toEqual(['5']);
  });
});

describe('the open channel stream after a loss', () => {
  const message = (id: string) => ({ id, channel_id: '31', content: `message ${id}` });

  it.each([
    ['recovered: the stream brought back what was missed', { wasRecovering: true, recovered: true }, ['8']],
    ['a first subscribe', { wasRecovering: false, recovered: false }, ['8']],
    ['not recoverable: the newest page is merged in', { wasRecovering: true, recovered: false }, ['8', '9', '10']],
  ])('%s', async (_case, context, held) => {
    const { syncChannelDispatchSubscription } = await import('./channelDispatch');
    const { useMessagesStore } = await import('../messages/useMessagesStore');
    const { toPost } = await import('../messages/post');
    env.api.otherRequests = (path) =>
      path === '/api/v1/channels/31/messages?limit=100'
        ? { status: 200, body: JSON.stringify({ messages: [message('10'), message('9'), message('8')], has_more_before: true }) }
        : { status: 404, body: '' };
    useMessagesStore.getState().setActiveChannelId('31');
    useMessagesStore.getState().setChannelPosts('31', [toPost({ id: '8', channelId: '31', content: 'held', timestamp: '' })], false);
    await syncChannelDispatchSubscription('31');
    const subscription = env.client().getSubscription('channel:31')!;
    expect(subscription.options).toMatchObject({ recoverable: true });

    subscription.emit('subscribed', { channel: 'channel:31', ...context });
    await vi.waitFor(() => expect([...useMessagesStore.getState().ids]).toEqual(held));
    await settle();
    expect([...useMessagesStore.getState().ids]).toEqual(held);
  });
});

describe('the personal stream', () => {
  const created = (id: string) => JSON.stringify({ event_id: id, message_created: { message: { id, channel_id: '31' } } });

  it('takes the publications of the signed-in user only, through one client-wide listener', async () => {
    const { syncPersonalDispatchSubscription } = await import('./personalDispatch');
    const { useMessagesStore } = await import('../messages/useMessagesStore');
    useMessagesStore.getState().setActiveChannelId('31');
    await syncPersonalDispatchSubscription('7');
    await syncPersonalDispatchSubscription('7');
    expect(env.client().listenerCount('publication')).toBe(1);
    env.client().publishServerSide('personal:8', created('80'));
    env.client().publishServerSide('personal:7', created('70'));
    expect([...useMessagesStore.getState().ids]).toEqual(['70']);
    expect(tokenRequests()).toEqual([]);
  });

  it('detaches for null and forgets the stream version', async () => {
    const { syncPersonalDispatchSubscription } = await import('./personalDispatch');
    const { handleDispatchEvent } = await import('./handleDispatchEvent');
    const { DispatchEvent } = await import('./dispatchEvent');
    const { setPersonalDispatchHandlers } = await import('./personalDispatchHandlers');
    const syncs = vi.fn();
    setPersonalDispatchHandlers({ onPersonalStateSyncRequired: syncs });
    const personal = (version: string) =>
      DispatchEvent.fromJSON({ stream_type: 2, stream_version: version, personal_state_sync_required: {} });
    await syncPersonalDispatchSubscription('7');
    handleDispatchEvent(personal('9'));
    await syncPersonalDispatchSubscription(null);
    expect(env.client().listenerCount('publication')).toBe(0);
    handleDispatchEvent(personal('2'));
    expect(syncs).toHaveBeenCalledTimes(2);
  });
});

describe('the voice-presence stream', () => {
  it('keeps one subscription for the open server and moves it to another server', async () => {
    const { subscribeVoicePresence } = await import('./voicePresenceSubscription');
    await subscribeVoicePresence('3');
    const first = env.client().getSubscription('voice_presence:server:3')!;
    await subscribeVoicePresence('3');
    expect(tokenRequests()).toHaveLength(1);
    await subscribeVoicePresence('4');
    expect(first.state).toBe('unsubscribed');
    expect(env.client().getSubscription('voice_presence:server:4')?.state).toBe('subscribing');
  });

  it('gives every publication to every listener, a throwing one logged without stopping the others', async () => {
    const { addVoicePresenceListener, subscribeVoicePresence } = await import('./voicePresenceSubscription');
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const received: unknown[] = [];
    addVoicePresenceListener(() => {
      throw new Error('bad listener');
    });
    const remove = addVoicePresenceListener((data) => received.push(data));
    await subscribeVoicePresence('3');
    env.client().getSubscription('voice_presence:server:3')!.publish({ type: 'VOICE_PARTICIPANT_JOINED' });
    remove();
    env.client().getSubscription('voice_presence:server:3')!.publish({ type: 'VOICE_PARTICIPANT_LEFT' });
    expect(received).toEqual([{ type: 'VOICE_PARTICIPANT_JOINED' }]);
    expect(error).toHaveBeenCalledWith('voice presence publication handler failed', expect.any(Error));
  });
});

describe('the voice-presence stream after a loss', () => {
  it.each([
    ['recovered: the stream brought back what was missed', { wasRecovering: true, recovered: true }, []],
    ['a first subscribe', { wasRecovering: false, recovered: false }, []],
    ['not recoverable: the server is taken again', { wasRecovering: true, recovered: false }, ['3']],
  ])('%s', async (_case, context, resynced) => {
    const { addVoicePresenceResyncListener, subscribeVoicePresence } = await import('./voicePresenceSubscription');
    const heard: string[] = [];
    const remove = addVoicePresenceResyncListener((serverId) => heard.push(serverId));
    await subscribeVoicePresence('3');
    const subscription = env.client().getSubscription('voice_presence:server:3')!;
    expect(subscription.options).toMatchObject({ recoverable: true });
    subscription.emit('subscribed', { channel: 'voice_presence:server:3', ...context });
    remove();
    expect(heard).toEqual(resynced);
  });
});

describe('the server-hint streams', () => {
  it('keeps one subscription per member server', async () => {
    const { syncServerHintSubscriptions } = await import('./serverHintSubscriptions');
    await syncServerHintSubscriptions(['1', '3']);
    const kept = env.client().getSubscription('server_hint:1');
    await syncServerHintSubscriptions(['1', '2']);
    expect([...env.client().subscriptionsByName.keys()].toSorted()).toEqual(['server_hint:1', 'server_hint:2']);
    expect(env.client().getSubscription('server_hint:1')).toBe(kept);
    expect(env.client().removed.map((subscription) => subscription.channel)).toEqual(['server_hint:3']);
  });

  it('drops a refused server and subscribes it again on the next sync', async () => {
    const { syncServerHintSubscriptions } = await import('./serverHintSubscriptions');
    vi.spyOn(console, 'error').mockImplementation(() => {});
    env.api.refusals.set('server_hint:1', refusal(403, 7));
    await syncServerHintSubscriptions(['1']);
    await settle();
    expect(env.client().getSubscription('server_hint:1')).toBeNull();
    env.api.refusals.clear();
    await syncServerHintSubscriptions(['1']);
    await settle();
    expect(env.client().getSubscription('server_hint:1')?.state).toBe('subscribed');
  });

  it('hands hints to their handlers, member hints once and the others every time', async () => {
    const { setServerHintHandlers, syncServerHintSubscriptions } = await import('./serverHintSubscriptions');
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const calls: string[] = [];
    setServerHintHandlers({
      onServerMemberUpdated: (event) => calls.push(`member ${event.userId}`),
      onServerEventCreated: (event) => calls.push(`event ${event.id}`),
      onSubscribed: (serverId) => calls.push(`subscribed ${serverId}`),
    });
    await syncServerHintSubscriptions(['1']);
    await settle();
    const hints = env.client().getSubscription('server_hint:1')!;
    const member = { event_id: 'm', stream_type: 3, server_member_updated: { server_id: '1', user_id: '8' } };
    const event = { event_id: 'v', stream_type: 3, server_event_created: { event: { id: '40', server_id: '1' } } };
    for (const data of [member, member, event, event, '{broken']) hints.publish(data);
    expect(calls).toEqual(['subscribed 1', 'member 8', 'event 40', 'event 40']);
    expect(error).toHaveBeenCalledWith('failed to parse server hint dispatch event', expect.any(SyntaxError));
  });
});
