import { Centrifuge, type PublicationContext } from 'centrifuge';
import { afterEach, describe, expect, test } from 'vitest';
import WebSocket from 'ws';
import { DEMO_CHANNELS, DEMO_SERVER_ID } from '../src/api/demoCommunity';
import { ALICE, BOB, CAROL, call, useLocalService, type Json } from './harness';
import { SignalClient } from './media/signalClient';

const ALICE_ID = '1000000000000000001';
const BOB_ID = '1000000000000000002';
const PRESENCE = `voice_presence:server:${DEMO_SERVER_ID}`;
const GENERAL_ROOM = `${DEMO_SERVER_ID}:${DEMO_CHANNELS.general}`;

const decodeClaims = (token: string): Json => JSON.parse(Buffer.from(token.split('.')[1], 'base64url').toString('utf8'));

describe('voice: join tokens, presence and moderation', { timeout: 60_000 }, () => {
  const { env, api, login } = useLocalService();
  const closers: Array<() => unknown> = [];
  afterEach(async () => {
    for (const close of closers.splice(0)) await close();
  });

  const joinToken = (session: string, body: unknown) => call('POST', api('/api/v1/rtc/join-token'), { token: session, body });

  /** A realtime client on one channel (the server's voice presence unless told); answers what it receives. */
  async function bobWatchesPresence(session: string, channel = PRESENCE): Promise<PublicationContext[]> {
    const token = async (path: string) => (await call('GET', api(path), { token: session })).json.token as string;
    const client = new Centrifuge(env.service.realtimeUrl, { websocket: WebSocket, getToken: () => token('/api/v1/rtc/connection-token') });
    closers.push(() => client.disconnect());
    const received: PublicationContext[] = [];
    const sub = client.newSubscription(channel, { getToken: () => token(`/api/v1/rtc/subscription-token?channel=${channel}`) });
    sub.on('publication', (ctx) => received.push(ctx));
    const subscribed = new Promise((resolve) => sub.once('subscribed', resolve));
    sub.subscribe();
    client.connect();
    await subscribed;
    return received;
  }

  async function joinMedia(session: string, body: Json): Promise<SignalClient> {
    const reply = await joinToken(session, body);
    expect(reply.status).toBe(200);
    const client = await SignalClient.connect(reply.json.server_url, reply.json.token);
    closers.push(() => client.close());
    await client.join();
    return client;
  }

  test('a join token grants the member its channel room under its user id, with the media server address', async () => {
    const alice = await login(ALICE.email, ALICE.password);
    const reply = await joinToken(alice, { channel_id: ` ${DEMO_CHANNELS.lounge} `, self_mute: true });
    expect(reply.status).toBe(200);
    expect(reply.json.server_url).toBe(env.service.mediaUrl);
    expect(reply.json).not.toHaveProperty('group_voice_token');
    expect(Number(reply.json.expires_at)).toBeGreaterThan(Date.now() / 1000);
    expect(decodeClaims(reply.json.token)).toMatchObject({ sub: ALICE_ID, video: { room: `${DEMO_SERVER_ID}:${DEMO_CHANNELS.lounge}`, roomJoin: true, canPublish: true } });
  });

  test.each([
    ['a server the user is not a member of', CAROL, { channel_id: DEMO_CHANNELS.general }, 403, 7],
    ['a channel without voice', ALICE, { channel_id: DEMO_CHANNELS.announcements }, 400, 9],
    ['a direct conversation', ALICE, { channel_id: DEMO_CHANNELS.aliceAndBob }, 404, 5],
    ['no channel', ALICE, { self_mute: true }, 400, 3],
    ['flags that are not booleans', ALICE, { channel_id: DEMO_CHANNELS.general, self_deaf: 'yes' }, 400, 3],
  ])('no join token for %s', async (_name, account, body, status, code) => {
    const session = await login(account.email, account.password);
    const reply = await joinToken(session, body);
    expect(reply.status).toBe(status);
    expect(reply.json.code).toBe(code);
  });

  test('presence follows who is really in a room, with the flags of the join and of voice-state', async () => {
    const [alice, bob] = [await login(ALICE.email, ALICE.password), await login(BOB.email, BOB.password)];
    const heard = await bobWatchesPresence(bob);
    const media = await joinMedia(alice, { channel_id: DEMO_CHANNELS.general, self_mute: true });

    const cases = () => heard.map((p) => Object.keys(p.data).find((key) => key.startsWith('voice_participant_')));
    await media.until('joined', () => cases().includes('voice_participant_joined'));
    expect(heard[0].data).toMatchObject({
      stream_type: 'DISPATCH_STREAM_TYPE_SERVER',
      voice_participant_joined: { server_id: DEMO_SERVER_ID, channel_id: DEMO_CHANNELS.general, participant: { user_id: ALICE_ID, username: 'alice', self_mute: true, self_deaf: false } },
    });
    const snapshot = await call('GET', api(`/api/v1/servers/${DEMO_SERVER_ID}/voice-presence`), { token: bob });
    expect(snapshot.json.channels).toEqual([{ channel_id: DEMO_CHANNELS.general, participants: [expect.objectContaining({ user_id: ALICE_ID, self_mute: true })] }]);

    const put = await call('PUT', api('/api/v1/rtc/voice-state'), { token: alice, body: { channel_id: DEMO_CHANNELS.general, self_mute: false, self_deaf: true } });
    expect(put.status).toBe(200);
    await media.until('state changed', () => cases().includes('voice_participant_state_changed'));
    expect(heard.at(-1)?.data.voice_participant_state_changed).toEqual({ server_id: DEMO_SERVER_ID, channel_id: DEMO_CHANNELS.general, user_id: ALICE_ID, self_mute: false, self_deaf: true });

    media.leave();
    await media.until('left', () => cases().includes('voice_participant_left'));
    expect((await call('GET', api(`/api/v1/servers/${DEMO_SERVER_ID}/voice-presence`), { token: bob })).json.channels).toEqual([]);
  });

  test('a server mute takes the publish right in the room', async () => {
    const [alice, bob] = [await login(ALICE.email, ALICE.password), await login(BOB.email, BOB.password)];
    const bobMedia = await joinMedia(bob, { channel_id: DEMO_CHANNELS.general });
    const mute = (session: string, userId: string, muted: boolean) =>
      call('PATCH', api(`/api/v1/servers/${DEMO_SERVER_ID}/members/${userId}/voice-muted`), { token: session, body: { muted } });

    // A plain member may not mute the owner; a user id must be one.
    expect((await mute(bob, ALICE_ID, true)).status).toBe(403);
    expect((await mute(alice, 'bob', true)).status).toBe(400);
    const heard = await bobWatchesPresence(bob, `server_hint:${DEMO_SERVER_ID}`);
    expect((await mute(alice, BOB_ID, true)).status).toBe(200);
    // The members learn it as a member change.
    await expect.poll(() => heard.find((p) => p.data.server_member_updated)?.data.server_member_updated).toMatchObject({ user_id: BOB_ID, voice_muted: true });
    await bobMedia.until('publish right gone', () => bobMedia.received.some((m) => m.case === 'update' && m.value.participants.some((p) => p.identity === BOB_ID && p.permission?.canPublish === false)));
    // A new join keeps the mute.
    const again = await joinMedia(bob, { channel_id: DEMO_CHANNELS.general });
    expect(again.last('join')?.participant?.permission?.canPublish).toBe(false);
    expect((await mute(alice, BOB_ID, false)).status).toBe(200);
  });

  test('a move goes to a channel or room within the mover\'s rank and moderator scope, for a member in a call', async () => {
    const [alice, bob] = [await login(ALICE.email, ALICE.password), await login(BOB.email, BOB.password)];
    const PAVEL_ID = '1000000000000000015';
    const move = (session: string, userId: string, channelId: string) =>
      call('POST', api(`/api/v1/servers/${DEMO_SERVER_ID}/members/${userId}/voice/move`), { token: session, body: { channel_id: channelId } });
    await call('PATCH', api(`/api/v1/servers/${DEMO_SERVER_ID}/members/${BOB_ID}/role`), { token: alice, body: { role: 3 } });
    await call('PATCH', api(`/api/v1/servers/${DEMO_SERVER_ID}/members/${BOB_ID}/moderator-scope`), { token: alice, body: { all_channels: false, channel_ids: [DEMO_CHANNELS.staff] } });

    // Bob, a moderator of the staff channel: its room is in scope (Pavel is simply not in a call), general is not.
    expect((await move(bob, PAVEL_ID, DEMO_CHANNELS.staffRoom)).json.code).toBe(9);
    expect((await move(bob, PAVEL_ID, DEMO_CHANNELS.general)).json.code).toBe(7);
    expect((await move(bob, ALICE_ID, DEMO_CHANNELS.staff)).json.code).toBe(7);
    expect((await move(alice, PAVEL_ID, DEMO_CHANNELS.announcements)).json.code).toBe(3);

    const bobMedia = await joinMedia(bob, { channel_id: DEMO_CHANNELS.general });
    const moved = await move(alice, BOB_ID, DEMO_CHANNELS.lounge);
    expect(moved.status).toBe(200);
    await bobMedia.until('moved', () => bobMedia.last('roomMoved')?.room?.name === `${DEMO_SERVER_ID}:${DEMO_CHANNELS.lounge}`);
    const snapshot = await call('GET', api(`/api/v1/servers/${DEMO_SERVER_ID}/voice-presence`), { token: alice });
    expect(snapshot.json.channels).toEqual([{ channel_id: DEMO_CHANNELS.lounge, participants: [expect.objectContaining({ user_id: BOB_ID })] }]);
  });

  test('global voice needs its grant and a voice room the broadcaster speaks in', async () => {
    const alice = await login(ALICE.email, ALICE.password);
    await joinMedia(alice, { channel_id: DEMO_CHANNELS.general });
    const start = await call('POST', api(`/api/v1/servers/${DEMO_SERVER_ID}/global-voice/sessions`), {
      token: alice,
      body: { server_id: DEMO_SERVER_ID, channel_id: DEMO_CHANNELS.general },
    });
    expect(start.status).toBe(403);
    expect((await call('GET', api(`/api/v1/servers/${DEMO_SERVER_ID}/global-voice/sessions/active`), { token: alice })).json).toEqual({ sessions: [] });
    expect(env.lines.some((line) => JSON.parse(line).event === 'media' && JSON.parse(line).message.includes(`joined ${GENERAL_ROOM}`))).toBe(true);
  });
});
