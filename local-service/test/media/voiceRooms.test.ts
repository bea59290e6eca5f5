import { DisconnectReason } from '@livekit/protocol';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { Community } from '../../src/community/community';
import { DEMO_CHANNELS, DEMO_SERVER_ID, seedDemoCommunity } from '../../src/api/demoCommunity';
import { UserDirectory, type User } from '../../src/api/users';
import { Clock } from '../../src/clock';
import type { Listener } from '../../src/http/listener';
import { MediaTokens } from '../../src/media/accessTokens';
import { startMediaListener } from '../../src/media/mediaListener';
import { MediaServer } from '../../src/media/mediaServer';
import { RealtimeHub } from '../../src/realtime/hub';
import { realtimeSettings } from '../../src/realtime/settings';
import { VoiceService } from '../../src/voice/voiceService';
import { audioPacket, SignalClient } from './signalClient';

const ALICE = { id: '1000000000000000001', username: 'alice', displayName: 'Alice' } as User;
const BOB_ID = '1000000000000000002';
const GENERAL = `${DEMO_SERVER_ID}:${DEMO_CHANNELS.general}`;
const LOUNGE = `${DEMO_SERVER_ID}:${DEMO_CHANNELS.lounge}`;

describe('global voice, moves and removal from a server', { timeout: 60_000 }, () => {
  const clock = new Clock();
  const community = new Community();
  const realtime = new RealtimeHub(clock, realtimeSettings(), 60_000);
  const published: unknown[] = [];
  const voice = new VoiceService(community, new UserDirectory(clock), realtime, clock);
  const tokens = new MediaTokens('global-voice-test', clock, 60_000);
  let listener: Listener;

  beforeAll(async () => {
    seedDemoCommunity(community, clock.now());
    const publish = realtime.publish.bind(realtime);
    realtime.publish = (channel, data) => {
      published.push(data);
      publish(channel, data);
    };
    voice.media = new MediaServer({ tokens, policy: voice, log: () => undefined });
    listener = await startMediaListener(0, voice.media, () => undefined);
  });
  afterAll(() => listener.close());

  const join = async (identity: string, room: string) => {
    const client = await SignalClient.connect(listener.url, tokens.issue({ identity, name: identity, room, canPublish: true, canSubscribe: true }).token);
    await client.join();
    return client;
  };

  test('a session relays the broadcaster into the other rooms of the server until it stops', async () => {
    const alice = await join(ALICE.id, GENERAL);
    const bob = await join(BOB_ID, LOUNGE);
    const { track } = await alice.publishMicrophone();

    // Without the grant there is no session.
    expect(voice.startSession(ALICE, DEMO_SERVER_ID, DEMO_CHANNELS.general)).toMatchObject({ code: 'PERMISSION_DENIED' });
    (community.servers.get(DEMO_SERVER_ID)!.members.get(ALICE.id) as { canUseGlobalVoice?: boolean }).canUseGlobalVoice = true;
    const session = voice.startSession(ALICE, DEMO_SERVER_ID, DEMO_CHANNELS.general);
    if ('code' in session) throw new Error(session.message);
    expect(voice.activeSessions(DEMO_SERVER_ID)).toEqual([session]);
    expect(published.some((data) => (data as Record<string, unknown>).global_voice_session_started)).toBe(true);

    // Bob, in another room, gets a relay participant that carries Alice's voice.
    const relay = await bob.until('relay', () =>
      bob.received.flatMap((m) => (m.case === 'update' ? m.value.participants : [])).find((p) => p.identity === `relay-${session.id}` && p.tracks.length > 0),
    );
    expect(JSON.parse(relay.metadata)).toEqual({ relay_origin: true, source_identity: ALICE.id });
    const streamId = `${relay.sid}|${relay.tracks[0].sid}`;
    const steady = setInterval(() => track.writeRtp(audioPacket(4242)), 20);
    await bob.until('relayed audio', () => (bob.heard.get(streamId)?.length ?? 0) > 0, 40_000).finally(() => clearInterval(steady));

    voice.stopSession(ALICE, DEMO_SERVER_ID, session.id);
    await bob.until('relay gone', () => voice.media!.participants(LOUNGE).every((p) => p.identity !== relay.identity));
    expect(voice.activeSessions(DEMO_SERVER_ID)).toEqual([]);
    expect(published.some((data) => (data as Record<string, unknown>).global_voice_session_ended)).toBe(true);
    await Promise.all([alice.close(), bob.close()]);
  });

  test('removing a user from a server ends its calls in every room of that server', async () => {
    const inGeneral = await join(BOB_ID, GENERAL);
    const inLounge = await join(BOB_ID, LOUNGE);
    voice.removeFromServer(DEMO_SERVER_ID, BOB_ID);
    for (const client of [inGeneral, inLounge]) {
      expect(await client.until('leave', () => client.last('leave'))).toMatchObject({ canReconnect: false, reason: DisconnectReason.PARTICIPANT_REMOVED });
    }
    expect([...voice.media!.participants(GENERAL), ...voice.media!.participants(LOUNGE)].map((p) => p.identity)).not.toContain(BOB_ID);
    await Promise.all([inGeneral.close(), inLounge.close()]);
  });

  const tokenFor = (room: string) => tokens.issue({ identity: BOB_ID, name: 'Bob', room, canPublish: true, canSubscribe: true }).token;

  test('takes the call with its track into the new room: its client is told, the others there hear it, presence follows', async () => {
    const alice = await join(ALICE.id, LOUNGE);
    const bob = await join(BOB_ID, GENERAL);
    const { track } = await bob.publishMicrophone();

    expect(voice.moveMember(ALICE, DEMO_SERVER_ID, BOB_ID, DEMO_CHANNELS.lounge, tokenFor)).toBeUndefined();

    const moved = await bob.until('roomMoved', () => bob.last('roomMoved'));
    expect(moved.room?.name).toBe(LOUNGE);
    expect(tokens.verify(moved.token)).toMatchObject({ identity: BOB_ID, room: LOUNGE });
    expect(moved.otherParticipants.map((p) => p.identity)).toEqual([ALICE.id]);
    expect(voice.media!.participants(GENERAL)).toEqual([]);
    expect(voice.media!.participants(LOUNGE).map((p) => p.identity).sort()).toEqual([ALICE.id, BOB_ID]);

    const bobThere = await alice.until('Bob in the lounge', () =>
      alice.received.flatMap((m) => (m.case === 'update' ? m.value.participants : [])).find((p) => p.identity === BOB_ID && p.tracks.length > 0),
    );
    const streamId = `${bobThere.sid}|${bobThere.tracks[0].sid}`;
    const steady = setInterval(() => track.writeRtp(audioPacket(5151)), 20);
    await alice.until('Bob heard in the lounge', () => (alice.heard.get(streamId)?.length ?? 0) > 0, 40_000).finally(() => clearInterval(steady));

    const presence = published.map((data) => Object.keys(data as object).find((key) => key.startsWith('voice_participant_')));
    expect(presence.slice(-2)).toEqual(['voice_participant_left', 'voice_participant_joined']);
    expect((published.at(-1) as Record<string, unknown>).voice_participant_joined).toMatchObject({ channel_id: DEMO_CHANNELS.lounge, participant: { user_id: BOB_ID } });
    await Promise.all([alice.close(), bob.close()]);
  });

  test('refuses a member who is not in a call, a place without a call, and a rank that is not above', async () => {
    await expect.poll(() => voice.snapshot(DEMO_SERVER_ID)).toEqual([]);
    expect(voice.moveMember(ALICE, DEMO_SERVER_ID, BOB_ID, DEMO_CHANNELS.lounge, tokenFor)).toMatchObject({ code: 'FAILED_PRECONDITION' });
    expect(voice.moveMember(ALICE, DEMO_SERVER_ID, BOB_ID, DEMO_CHANNELS.announcements, tokenFor)).toMatchObject({ code: 'INVALID_ARGUMENT' });
    expect(voice.moveMember(ALICE, DEMO_SERVER_ID, BOB_ID, DEMO_CHANNELS.forgeGeneral, tokenFor)).toMatchObject({ code: 'NOT_FOUND' });
    const bob = { id: BOB_ID, username: 'bob' } as User;
    expect(voice.moveMember(bob, DEMO_SERVER_ID, ALICE.id, DEMO_CHANNELS.general, tokenFor)).toMatchObject({ code: 'PERMISSION_DENIED' });
  });
});
