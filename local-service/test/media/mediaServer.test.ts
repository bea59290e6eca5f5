import { gzipSync } from 'node:zlib';
import {
  DisconnectReason,
  JoinRequest,
  LeaveRequest,
  LeaveRequest_Action,
  ParticipantInfo_State,
  SessionDescription,
  SignalRequest,
  SignalResponse,
  WrappedJoinRequest,
  WrappedJoinRequest_Compression,
} from '@livekit/protocol';
import { RTCPeerConnection } from 'werift';
import { describe, expect, test } from 'vitest';
import WebSocket from 'ws';
import { serverPeerConfig } from '../../src/media/peerConfig';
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

async function until(check: () => boolean, timeoutMs = 10_000): Promise<void> {
  const deadline = Date.now() + timeoutMs;
  while (!check()) {
    if (Date.now() > deadline) throw new Error('timed out');
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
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

  test('what one publishes the other hears, packet for packet, after an update naming the track, however often the publisher offers again', async () => {
    const { alice, bob, aliceSid } = await pair();
    const { track, sid } = await alice.publishMicrophone();
    await alice.offerPublisher();
    await alice.offerPublisher();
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

  test('a malformed request closes that connection only', async () => {
    const { alice, bob } = await pair();
    bob.ws.send(Buffer.from([0xff, 0xff, 0xff, 0x07]));
    await bob.until('closed', () => bob.closed);
    expect(bob.closed?.code).toBe(1007);
    expect(env.lines.some((line) => line.startsWith('media: malformed request from bob'))).toBe(true);
    alice.ping();
    await alice.until('alice still served', () => alice.last('pongResp'));
    expect(alice.closed).toBeUndefined();
    await Promise.all([alice.close(), bob.close()]);
  });

  const joinRequest = (offer?: string) =>
    Buffer.from(
      new WrappedJoinRequest({
        compression: WrappedJoinRequest_Compression.GZIP,
        joinRequest: gzipSync(new JoinRequest({ publisherOffer: offer === undefined ? undefined : new SessionDescription({ type: 'offer', sdp: offer, id: 1 }) }).toBinary()),
      }).toBinary(),
    ).toString('base64url');
  test.each([
    ['/rtc', 'query', ''],
    ['/rtc', 'header', ''],
    ['/rtc/v1', 'query', `&join_request=${joinRequest()}`],
    ['/rtc/v1', 'header', `&join_request=${joinRequest()}`],
  ])('signalling on %s with the token in the %s: validated, then joined', async (path, placement, extra) => {
    const room = `${ROOM}5`;
    const token = env.token('carol', room);
    const http = env.listener.url.replace('ws', 'http');
    const query = placement === 'query' ? `?access_token=${token}${extra}` : `?${extra.slice(1)}`;
    const headers = placement === 'header' ? { Authorization: `Bearer ${token}` } : undefined;
    expect((await fetch(`${http}${path}/validate${query}`, { headers })).status).toBe(200);
    expect((await fetch(`${http}${path}/validate${query.replace(token, 'x')}`, { headers: placement === 'header' ? { Authorization: 'Bearer x' } : undefined })).status).toBe(401);
    const ws = new WebSocket(`${env.listener.url}${path}${query}`, { headers });
    const first = await new Promise<SignalResponse>((resolve, reject) => {
      ws.once('message', (data) => resolve(SignalResponse.fromBinary(new Uint8Array(data as Buffer))));
      ws.once('unexpected-response', (_req, res) => reject(new Error(`refused: ${res.statusCode}`)));
    });
    expect(first.message.case).toBe('join');
    ws.send(new SignalRequest({ message: { case: 'leave', value: new LeaveRequest({}) } }).toBinary());
    ws.close();
    await until(() => env.server.participants(room).length === 0);
  });

  test('an unreadable join request on the single-connection path is a 400', async () => {
    const http = env.listener.url.replace('ws', 'http');
    expect((await fetch(`${http}/rtc/v1/validate?access_token=${env.token('carol', ROOM)}&join_request=AAAA`)).status).toBe(400);
  });

  test('the offer sent with a join is answered after the join, every section answered, those the server does not take inactive', async () => {
    // A client's offer: its data channel and a receiving audio section (as werift writes them), and a video section.
    const peer = new RTCPeerConnection({ ...serverPeerConfig(), iceLite: false });
    peer.createDataChannel('_reliable');
    peer.addTransceiver('audio', { direction: 'recvonly' });
    const offer = await peer.createOffer();
    await peer.setLocalDescription(offer);
    const mid = 'v';
    const video = ['m=video 9 UDP/TLS/RTP/SAVPF 96', 'c=IN IP4 0.0.0.0', `a=mid:${mid}`, 'a=recvonly', 'a=rtpmap:96 VP8/90000', 'a=rtcp-mux'].join('\r\n');
    const sdp = `${peer.localDescription!.sdp.trimEnd()}\r\n${video}\r\n`.replace(/^a=group:BUNDLE (.*)$/m, `a=group:BUNDLE $1 ${mid}`);
    const room = `${ROOM}6`;
    const ws = new WebSocket(`${env.listener.url}/rtc/v1?access_token=${env.token('dave', room)}&join_request=${joinRequest(sdp)}`);
    const replies: SignalResponse[] = [];
    ws.on('message', (data) => replies.push(SignalResponse.fromBinary(new Uint8Array(data as Buffer))));
    await until(() => replies.some((reply) => reply.message.case === 'answer'));
    expect(replies[0].message.case).toBe('join');
    const answer = replies.find((reply) => reply.message.case === 'answer')!.message.value as SessionDescription;
    expect(answer.id).toBe(1);
    expect(answer.sdp.match(/^m=\S+/gm)).toEqual(sdp.match(/^m=\S+/gm));
    expect(answer.sdp).toMatch(/^m=video 9 UDP\/TLS\/RTP\/SAVPF 96$/m);
    expect(answer.sdp.split(/\r\nm=/).find((section) => section.includes(`a=mid:${mid}\r\n`))).toMatch(/^a=inactive$/m);
    ws.send(new SignalRequest({ message: { case: 'leave', value: new LeaveRequest({}) } }).toBinary());
    ws.close();
    await peer.close();
    await until(() => env.server.participants(room).length === 0);
  });

  test('a subscriber that answers with id 0 is taken at its word, and hears', async () => {
    const alice = await SignalClient.connect(env.listener.url, env.token('alice', OTHER_ROOM));
    const bob = await SignalClient.connect(env.listener.url, env.token('bob', OTHER_ROOM));
    bob.answersWithoutId = true;
    const aliceSid = (await alice.join()).participant!.sid;
    await bob.join();
    const { track, sid } = await alice.publishMicrophone();
    await bob.until('subscriber connected', () => bob.subscriber.connectionState === 'connected');
    const steady = setInterval(() => track.writeRtp(audioPacket(2222)), 20);
    await bob.until('packets', () => (bob.heard.get(`${aliceSid}|${sid}`)?.length ?? 0) > 5, 40_000).finally(() => clearInterval(steady));
    await Promise.all([alice.close(), bob.close()]);
  });

  test('a join under an identity already in the room replaces it in that same room, where the next joiner finds it', async () => {
    const room = `${ROOM}7`;
    const first = await SignalClient.connect(env.listener.url, env.token('alice', room));
    const roomSid = (await first.join()).room!.sid;
    const again = await SignalClient.connect(env.listener.url, env.token('alice', room));
    const rejoined = await again.join();
    await first.until('the first told why', () => first.last('leave'));
    expect(first.last('leave')?.reason).toBe(DisconnectReason.DUPLICATE_IDENTITY);
    expect(rejoined.room?.sid).toBe(roomSid);
    const bob = await SignalClient.connect(env.listener.url, env.token('bob', room));
    const bobJoin = await bob.join();
    expect(bobJoin.room?.sid).toBe(roomSid);
    expect(bobJoin.otherParticipants.map((p) => [p.identity, p.sid])).toEqual([['alice', rejoined.participant!.sid]]);
    await Promise.all([first.close(), again.close(), bob.close()]);
  });

  test('a move into a room where the identity already is replaces it there, and the room stays', async () => {
    const from = `${ROOM}8`;
    const to = `${ROOM}9`;
    const mover = await SignalClient.connect(env.listener.url, env.token('alice', from));
    await mover.join();
    const stay = await SignalClient.connect(env.listener.url, env.token('alice', to));
    await stay.join();
    expect(env.server.move(from, 'alice', to, env.token('alice', to))).toBe(true);
    await mover.until('moved', () => mover.last('roomMoved'));
    expect(env.server.roomNames()).toContain(to);
    expect(env.server.participants(to).map((p) => p.identity)).toEqual(['alice']);
    const bob = await SignalClient.connect(env.listener.url, env.token('bob', to));
    expect((await bob.join()).otherParticipants.map((p) => p.identity)).toEqual(['alice']);
    await Promise.all([mover.close(), stay.close(), bob.close()]);
  });

  test('a restart cuts every connection without a leave and forgets every room; a resume after it is told to join again', async () => {
    const room = `${ROOM}4`;
    const alice = await SignalClient.connect(env.listener.url, env.token('alice', room));
    const aliceSid = (await alice.join()).participant!.sid;
    env.server.restart();
    await alice.until('cut', () => alice.closed);
    expect(alice.last('leave')).toBeUndefined();
    expect(env.server.roomNames()).not.toContain(room);
    const resume = await SignalClient.connect(env.listener.url, env.token('alice', room), `&reconnect=1&sid=${aliceSid}`);
    await resume.until('told to join again', () => resume.last('leave'));
    const again = await SignalClient.connect(env.listener.url, env.token('alice', room));
    await again.join();
    expect(env.server.participants(room).map((p) => p.identity)).toEqual(['alice']);
    await Promise.all([alice.close(), resume.close(), again.close()]);
  });

  test('after its signalling dropped, a participant resumes with its sid and keeps its place', async () => {
    const { alice, bob, bobSid } = await pair();
    bob.ws.terminate();
    await bob.until('dropped', () => bob.closed);
    const again = await SignalClient.connect(env.listener.url, env.token('bob', ROOM), `&reconnect=1&sid=${bobSid}`);
    await again.until('reconnect', () => again.last('reconnect'));
    expect(updatesOf(alice, 'bob').some((p) => p.sid === bobSid && p.state === ParticipantInfo_State.DISCONNECTED)).toBe(false);
    expect(env.server.participants(ROOM).find((p) => p.identity === 'bob')?.sid).toBe(bobSid);
    // An unknown sid has nothing to resume: the client is told to join afresh.
    const lost = await SignalClient.connect(env.listener.url, env.token('bob', ROOM), '&reconnect=1&sid=PA_gone');
    const leave = await lost.until('told to join again', () => lost.last('leave'));
    expect(leave).toMatchObject({ action: LeaveRequest_Action.RECONNECT, canReconnect: true });
    await Promise.all([alice.close(), bob.close(), again.close(), lost.close()]);
  });
});
