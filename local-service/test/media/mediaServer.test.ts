import { DisconnectReason, ParticipantInfo_State } from '@livekit/protocol';
import { describe, expect, test } from 'vitest';
import WebSocket from 'ws';
import { audioPacket, SignalClient } from './signalClient';
import { useMediaServer } from './mediaHarness';

const env = useMediaServer();
const ROOM = '3000000000000000001:3100000000000000001';
const OTHER_ROOM = '3000000000000000001:3100000000000000003';

const updatesOf = (client: SignalClient, identity: string) =>
  client.received.flatMap((m) => (m.case === 'update' ? m.value.participants.filter((p) => p.identity === identity) : []));

async function pair(room = ROOM) {
  const alice = await SignalClient.connect(env.listener.url, env.token('alice', room));
  const bob = await SignalClient.connect(env.listener.url, env.token('bob', room));
  const aliceJoin = await alice.join();
  const bobJoin = await bob.join();
  return { alice, bob, aliceSid: aliceJoin.participant!.sid, bobSid: bobJoin.participant!.sid, bobJoin };
}

// Peer connections take their time on a busy machine.
describe('media server signalling', { timeout: 60_000 }, () => {
  test('a join answers the room, the participant with its permission, the others, and no ICE servers', async () => {
    const { alice, bob, bobJoin } = await pair();
    expect(bobJoin.room?.name).toBe(ROOM);
    expect(bobJoin.participant).toMatchObject({ identity: 'bob', state: ParticipantInfo_State.ACTIVE, permission: { canPublish: true, canSubscribe: true } });
    expect(bobJoin.otherParticipants.map((p) => p.identity)).toEqual(['alice']);
    expect(bobJoin).toMatchObject({ iceServers: [], subscriberPrimary: false });
    expect(bobJoin.pingInterval).toBeGreaterThan(0);
    expect(bobJoin.pingTimeout).toBeGreaterThan(bobJoin.pingInterval);
    // Alice hears of Bob.
    await alice.until('bob joined', () => updatesOf(alice, 'bob').length > 0);
    expect(env.events).toEqual(expect.arrayContaining([`joined alice ${ROOM}`, `joined bob ${ROOM}`]));
    await Promise.all([alice.close(), bob.close()]);
  });

  test('what one publishes the other hears, packet for packet, after an update naming the track', async () => {
    const { alice, bob, aliceSid } = await pair();
    const { track, sid } = await alice.publishMicrophone();
    const streamId = `${aliceSid}|${sid}`;
    await bob.until('subscriber connected', () => bob.subscriber.connectionState === 'connected');
    const updateIndex = bob.received.findIndex((m) => m.case === 'update' && m.value.participants.some((p) => p.tracks.some((t) => t.sid === sid)));
    const offerIndex = bob.received.findIndex((m) => m.case === 'offer');
    expect(updateIndex).toBeGreaterThanOrEqual(0);
    expect(updateIndex).toBeLessThan(offerIndex);

    // Once the path carries packets (a steady 50 a second until then), a batch arrives whole.
    const steady = setInterval(() => track.writeRtp(audioPacket(1111)), 20);
    await bob.until('first packet', () => (bob.heard.get(streamId)?.length ?? 0) > 0, 40_000).finally(() => clearInterval(steady));
    await new Promise((resolve) => setTimeout(resolve, 200));
    const before = bob.heard.get(streamId)!.length;
    const sent = 100;
    for (let i = 0; i < sent; i++) track.writeRtp(audioPacket(1111));
    await bob.until('the batch', () => bob.heard.get(streamId)!.length - before >= sent);
    await new Promise((resolve) => setTimeout(resolve, 200));
    const heard = bob.heard.get(streamId)!.slice(before);
    expect(heard).toHaveLength(sent);
    // One stream: one SSRC, consecutive sequence numbers.
    expect(new Set(heard.map((p) => p.header.ssrc)).size).toBe(1);
    expect(heard.every((p, i) => i === 0 || p.header.sequenceNumber === ((heard[i - 1].header.sequenceNumber + 1) & 0xffff))).toBe(true);

    // A mute reaches Bob as an update of the track.
    alice.mute(sid, true);
    await bob.until('muted', () => updatesOf(bob, 'alice').some((p) => p.tracks.some((t) => t.sid === sid && t.muted)));
    await Promise.all([alice.close(), bob.close()]);
  });

  test('a track ended and a new one published: the new one is offered on the connection as it was, no section rejected', async () => {
    const { alice, bob, aliceSid } = await pair(OTHER_ROOM);
    const first = await alice.publishMicrophone();
    await bob.until('subscriber connected', () => bob.subscriber.connectionState === 'connected');
    env.server.setPublishing('alice', (room) => room === OTHER_ROOM, false);
    await bob.until('first track gone', () => updatesOf(bob, 'alice').at(-1)?.tracks.length === 0);
    env.server.setPublishing('alice', (room) => room === OTHER_ROOM, true);

    const second = await alice.publishMicrophone();
    expect(second.sid).not.toBe(first.sid);
    const offers = () => bob.received.flatMap((m) => (m.case === 'offer' ? [m.value.sdp] : []));
    await bob.until('the new track offered', () => offers().some((sdp) => sdp.includes(`a=msid:${aliceSid}|${second.sid} `)));
    // The ended track's section stays open. A browser stops a rejected one (port 0) and, when it
    // carried the bundle, moves the other sections to a transport the server never answers:
    // nothing forwarded after that arrives.
    expect(offers().length).toBeGreaterThanOrEqual(3);
    for (const sdp of offers()) {
      expect(sdp).not.toMatch(/^m=audio 0 /m);
      expect(sdp).toMatch(/^a=group:BUNDLE 0( |\r?$)/m);
    }
    await Promise.all([alice.close(), bob.close()]);
  });

  test('attributes change with an update to the others and a request response; pings are answered', async () => {
    const { alice, bob } = await pair();
    alice.setAttributes({ self_mute: '1', display_name: 'Alice' }, 7);
    await alice.until('response', () => alice.last('requestResponse')?.requestId === 7);
    await bob.until('attributes', () => updatesOf(bob, 'alice').some((p) => p.attributes.self_mute === '1' && p.attributes.display_name === 'Alice'));
    // An empty value removes the attribute.
    alice.setAttributes({ self_mute: '' }, 8);
    await bob.until('attribute removed', (): boolean => {
      const latest = updatesOf(bob, 'alice').at(-1);
      return latest !== undefined && !('self_mute' in latest.attributes) && latest.attributes.display_name === 'Alice';
    });
    // Versions only rise, so the SDK never drops a newer update as stale.
    const versions = updatesOf(bob, 'alice').map((p) => p.version);
    expect(versions).toEqual([...versions].sort((a, b) => a - b));

    alice.ping();
    await alice.until('pong', () => alice.last('pongResp')?.lastPingTimestamp === 1234n);
    await Promise.all([alice.close(), bob.close()]);
  });

  test('a leave reaches the others as DISCONNECTED; a kick is a leave that may not reconnect', async () => {
    const { alice, bob } = await pair();
    const carol = await SignalClient.connect(env.listener.url, env.token('carol', ROOM));
    await carol.join();
    bob.leave();
    await alice.until('bob left', () => updatesOf(alice, 'bob').some((p) => p.state === ParticipantInfo_State.DISCONNECTED));
    expect(env.events).toContain(`left bob ${ROOM}`);

    expect(env.server.kick(ROOM, 'carol')).toBe(true);
    const leave = await carol.until('leave', () => carol.last('leave'));
    expect(leave).toMatchObject({ canReconnect: false, reason: DisconnectReason.PARTICIPANT_REMOVED });
    await carol.until('closed', () => carol.closed);
    await alice.until('carol gone', () => updatesOf(alice, 'carol').some((p) => p.state === ParticipantInfo_State.DISCONNECTED));
    expect(env.server.participants(ROOM).map((p) => p.identity)).toEqual(['alice']);
    expect(env.server.kick(ROOM, 'carol')).toBe(false);
    await Promise.all([alice.close(), bob.close(), carol.close()]);
  });

  test('a muted member joins without the publish right; a mute during the call ends its track for everyone', async () => {
    env.muted.add('bob');
    const { alice, bob, bobJoin } = await pair(OTHER_ROOM);
    expect(bobJoin.participant?.permission?.canPublish).toBe(false);
    env.muted.delete('bob');

    const { sid } = await alice.publishMicrophone();
    env.server.setPublishing('alice', (room) => room === OTHER_ROOM, false);
    await alice.until('unpublished', () => alice.last('trackUnpublished')?.trackSid === sid);
    await bob.until('track gone', () => {
      const latest = updatesOf(bob, 'alice').at(-1);
      return latest?.permission?.canPublish === false && latest.tracks.length === 0;
    });
    await Promise.all([alice.close(), bob.close()]);
  });

  const refusals: Array<[string, () => string, number, (() => void)?]> = [
    ['an invalid token', () => 'not-a-token', 401],
    ['an expired token', () => env.token('dave', ROOM), 401, () => env.clock.advance(120_000)],
    ['a room the policy does not grant', () => env.token('dave', ROOM), 403, () => (env.refusal = 'not a member')],
  ];
  test.each(refusals)('%s is refused with a log line, the room untouched', async (_name, token, status, arrange) => {
    const { alice, bob } = await pair();
    const issued = token();
    arrange?.();
    await expect(SignalClient.connect(env.listener.url, issued)).rejects.toThrow(`refused: ${status}`);
    const validate = await fetch(`${env.listener.url.replace('ws', 'http')}/rtc/validate?access_token=${encodeURIComponent(issued)}`);
    expect(validate.status).toBe(status);
    expect(validate.headers.get('access-control-allow-origin')).toBe('*');
    expect(env.lines.at(-1)).toMatch(/^media: signalling refused/);
    expect(env.server.participants(ROOM).map((p) => p.identity).sort()).toEqual(['alice', 'bob']);
    env.refusal = undefined;
    env.clock.reset();
    await Promise.all([alice.close(), bob.close()]);
  });

  test('a malformed request closes that connection only; the newer single-connection path is unknown', async () => {
    const { alice, bob } = await pair();
    bob.ws.send(Buffer.from([0xff, 0xff, 0xff, 0x07]));
    await bob.until('closed', () => bob.closed);
    expect(bob.closed?.code).toBe(1007);
    expect(env.lines.some((line) => line.startsWith('media: malformed request from bob'))).toBe(true);
    alice.ping();
    await alice.until('alice still served', () => alice.last('pongResp'));
    expect(alice.closed).toBeUndefined();

    const v1 = await fetch(`${env.listener.url.replace('ws', 'http')}/rtc/v1/validate`);
    expect(v1.status).toBe(404);
    await expect(
      new Promise((resolve, reject) => {
        const ws = new WebSocket(`${env.listener.url}/rtc/v1?access_token=${env.token('alice', ROOM)}`);
        ws.once('open', resolve);
        ws.once('unexpected-response', (_req, res) => reject(new Error(String(res.statusCode))));
      }),
    ).rejects.toThrow('404');
    await Promise.all([alice.close(), bob.close()]);
  });

  test('after its signalling dropped, a participant resumes with its sid and keeps its place', async () => {
    const { alice, bob, bobSid } = await pair();
    bob.ws.terminate();
    await bob.until('dropped', () => bob.closed);
    const again = await SignalClient.connect(env.listener.url, env.token('bob', ROOM), `&reconnect=1&sid=${bobSid}`);
    await again.until('reconnect', () => again.last('reconnect'));
    expect(updatesOf(alice, 'bob').some((p) => p.sid === bobSid && p.state === ParticipantInfo_State.DISCONNECTED)).toBe(false);
    expect(env.server.participants(ROOM).find((p) => p.identity === 'bob')?.sid).toBe(bobSid);
    // An unknown sid has nothing to resume.
    await expect(SignalClient.connect(env.listener.url, env.token('bob', ROOM), '&reconnect=1&sid=PA_gone')).rejects.toThrow('refused: 401');
    await Promise.all([alice.close(), bob.close(), again.close()]);
  });
});
