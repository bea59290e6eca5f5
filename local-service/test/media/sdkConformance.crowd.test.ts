import { dispose, RoomEvent } from '@livekit/rtc-node';
import { afterAll, describe, expect, test } from 'vitest';
import { useMediaServer } from './mediaHarness';
import { SdkParticipant, TONE_HZ, TONE_TOLERANCE_HZ } from './sdkParticipant';
import { peerTestsRunHere } from './ownNetwork';

// The media server against a client we did not write, several participants at once.

async function until<T>(what: string, check: () => T | undefined | false, timeoutMs = 20_000): Promise<T> {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = check();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

if (peerTestsRunHere('local-service/test/media/sdkConformance.crowd.test.ts', 'the SDK for Node against the media server', 'crowd')) {
  describe('the media server with the SDK for Node as its client', { timeout: 90_000 }, () => {
    const env = useMediaServer();
    const everyone = new Set<SdkParticipant>();
    let roomSerial = 0;
    const freshRoom = () => `3000000000000000001:31000000000000000${String(++roomSerial).padStart(2, '0')}`;
    const join = (identity: string, room: string) => {
      const participant = new SdkParticipant(identity);
      everyone.add(participant);
      return participant.join(env.listener.url, env.token(identity, room));
    };
    /** Alice and Bob in a fresh room, Bob joining once Alice is in. */
    const aliceThenBob = async () => {
      const room = freshRoom();
      const alice = await join('alice', room);
      return { room, alice, bob: await join('bob', room) };
    };
    const leave = async (...participants: SdkParticipant[]) => {
      await Promise.all(participants.map((participant) => participant.leave()));
      for (const participant of participants) everyone.delete(participant);
    };
    afterAll(async () => {
      await leave(...everyone);
      await dispose();
    });

    test('a participant joins with the defaults, is heard as a 440 Hz tone, and is named with its attributes and as the active speaker', async () => {
      const { alice, bob } = await aliceThenBob();
      expect(alice.room.localParticipant?.identity).toBe('alice');
      expect(bob.remote('alice')).toBeDefined();

      await alice.room.localParticipant!.setAttributes({ display_name: 'Алиса', avatar: 'a.png' });
      await until('Alice’s attributes at Bob', () => bob.remote('alice')?.attributes.display_name === 'Алиса');
      expect(bob.remote('alice')?.attributes).toEqual({ display_name: 'Алиса', avatar: 'a.png' });

      const speakers: string[][] = [];
      bob.room.on(RoomEvent.ActiveSpeakersChanged, (active) => speakers.push(active.map((participant) => participant.identity)));
      await alice.speak();
      await until('Alice audible at Bob', () => bob.hears('alice'));
      const { hz } = bob.heard.get('alice')!;
      expect(Math.abs(hz - TONE_HZ), `heard ${hz.toFixed(0)} Hz`).toBeLessThan(TONE_TOLERANCE_HZ);
      await until('Alice the active speaker at Bob', () => speakers.some((active) => active.includes('alice')));
      await leave(alice, bob);
    });

    test('a mute silences the track for the others and an unmute brings it back; an unpublished track ends and a new one is heard', async () => {
      const { alice, bob } = await aliceThenBob();
      const muted: boolean[] = [];
      bob.room.on(RoomEvent.TrackMuted, () => muted.push(true)).on(RoomEvent.TrackUnmuted, () => muted.push(false));
      const first = await alice.speak();
      await until('Alice audible', () => bob.hears('alice'));

      alice.mute(true);
      await until('the mute seen by Bob', () => muted.at(-1) === true && bob.remote('alice')?.trackPublications.get(first)?.muted);
      await until('Alice silent', () => !bob.hears('alice'));
      alice.mute(false);
      await until('the unmute seen by Bob', () => muted.at(-1) === false);
      await until('Alice audible again', () => bob.hears('alice'));

      const ended: string[] = [];
      bob.room.on(RoomEvent.TrackUnpublished, (publication) => ended.push(publication.sid!));
      await alice.unpublish(first);
      await until('the track gone at Bob', () => ended.includes(first) && bob.remote('alice')?.trackPublications.size === 0);
      bob.heard.delete('alice');
      const second = await alice.speak();
      expect(second).not.toBe(first);
      await until('the new track heard', () => bob.hears('alice') && bob.remote('alice')?.trackPublications.has(second));
      await leave(alice, bob);
    });

    test('a participant who leaves is gone for the others and from the room', async () => {
      const { room, alice, bob } = await aliceThenBob();
      const gone: string[] = [];
      bob.room.on(RoomEvent.ParticipantDisconnected, (participant) => gone.push(participant.identity));
      await leave(alice);
      await until('Alice gone at Bob', () => gone.includes('alice'));
      await until('Alice gone from the room', () => env.server.participants(room).every((participant) => participant.identity !== 'alice'));
      await leave(bob);
    });

    test.each([
      ['a token of another signature', () => `${env.token('mallory', freshRoom()).slice(0, -4)}AAAA`],
      ['a room the service does not grant now', () => ((env.refusal = 'the channel is closed'), env.token('mallory', freshRoom()))],
    ])('%s is refused, and the server goes on admitting others', async (_case, token) => {
      const mallory = new SdkParticipant('mallory');
      await expect(mallory.room.connect(env.listener.url, token())).rejects.toThrow();
      env.refusal = undefined;
      const room = freshRoom();
      const [alice, bob] = await Promise.all([join('alice', room), join('bob', room)]);
      await alice.speak();
      await until('Alice audible', () => bob.hears('alice'));
      await leave(alice, bob);
    });

    test('ten participants joining and publishing at the same moment all hear each other as the tone, every time', async () => {
      for (let round = 0; round < 3; round++) {
        const room = freshRoom();
        const crowd = await Promise.all(Array.from({ length: 10 }, (_, i) => join(`p${i}`, room)));
        await Promise.all(crowd.map((participant) => participant.speak()));
        const silent = () => crowd.flatMap((listener) => crowd.filter((speaker) => speaker !== listener && !listener.hearsTone(speaker.identity)).map((speaker) => `${speaker.identity}→${listener.identity}`));
        await until(`every stream heard as the tone in round ${round + 1}`, () => silent().length === 0, 30_000).catch((error: Error) => {
          throw new Error(`${error.message}; not heard: ${silent().join(' ')}`);
        });
        await leave(...crowd);
      }
    }, 150_000); // three rounds of up to half a minute each, on a busy two-core machine

    test('a participant who joins again under the same identity replaces the first in the same room, seen and heard by the others', async () => {
      const { room, alice, bob } = await aliceThenBob();
      const firstSid = alice.room.localParticipant!.sid;
      const disconnected: unknown[] = [];
      alice.room.on(RoomEvent.Disconnected, (reason) => disconnected.push(reason));

      const again = await join('alice', room);
      await again.speak();
      await until('the first Alice told to go', () => disconnected.length > 0);
      await until('the new Alice at Bob', () => bob.remote('alice')?.sid === again.room.localParticipant!.sid && bob.remote('alice')?.sid !== firstSid);
      await until('the new Alice audible at Bob', () => bob.hears('alice'));
      // One room of that name, with both in it: nobody was left alone in a room of their own.
      expect(env.server.roomNames().filter((name) => name === room)).toHaveLength(1);
      expect(env.server.participants(room).map((participant) => participant.identity).sort()).toEqual(['alice', 'bob']);
      const carol = await join('carol', room);
      await until('Carol sees both', () => carol.remote('alice') && carol.remote('bob'));
      await until('Carol hears the new Alice', () => carol.hears('alice'));
      everyone.delete(alice);
      await leave(again, bob, carol);
    });
  });
}
