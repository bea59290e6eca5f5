import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { dispose } from '@livekit/rtc-node';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { DEMO_CHANNELS, DEMO_SERVER_ID } from '../local-service/src/api/demoCommunity';
import { DEMO_MEMBERS } from '../local-service/src/seed';
import type { LocalService } from '../local-service/src/service';
import { SdkParticipant } from '../local-service/test/media/sdkParticipant';
import { callButtonOf, remoteAudioLevel, tapPeerConnections } from './support/callMedia';
import type { RunningApp } from './support/launchApp';
import { fakeMicrophoneFlags, speechWav } from './support/mediaNamespace';
import { mediaTestsRunHere } from './support/mediaTestsRunHere';
import { twoPeople } from './support/twoPeople';
import { waitFor } from './support/waitFor';

// Alice and Bob, each in an instance of the real app, and four members of the demo server as
// scripted participants of the SDK for Node speaking a tone, all joining the lounge at once.

const ALICE = '1000000000000000001';
const BOB = '1000000000000000002';
const LOUNGE_ROOM = `${DEMO_SERVER_ID}:${DEMO_CHANNELS.lounge}`;
const SCRIPTED = DEMO_MEMBERS.slice(0, 4);
const AUDIBLE = 0.01;

if (mediaTestsRunHere('e2e/voice-crowd.e2e.ts', 'a crowd joining a call at once')) {
  describe('a call that the two apps and a crowd join at the same moment', () => {
    const wav = speechWav(mkdtempSync(join(tmpdir(), 'vorn-crowd-')), 'Раз, два, три. Проверка связи. Меня слышно?');
    const people = twoPeople({
      env: { QTWEBENGINE_CHROMIUM_FLAGS: fakeMicrophoneFlags(wav) },
      media: true,
      signedIn: true,
      whenSignedIn: ready,
      timeout: 180_000,
    });
    let service: LocalService;
    const crowd: SdkParticipant[] = [];

    async function ready(app: RunningApp) {
      await app.page.locator('.ChannelList').getByRole('link', { name: 'lounge', exact: true }).waitFor();
      await tapPeerConnections(app.page);
    }
    async function joinCall(app: RunningApp) {
      await (await callButtonOf(app.page, 'lounge')).click();
      await app.page.getByRole('status', { name: 'Голосовой чат' }).waitFor();
    }
    async function joinScripted(member: (typeof SCRIPTED)[number]) {
      const participant = new SdkParticipant(member.id, { listens: false });
      crowd.push(participant);
      const { token } = service.mediaServer.tokens.issue({ identity: member.id, name: member.displayName, room: LOUNGE_ROOM, canPublish: true, canSubscribe: true });
      await participant.join(service.mediaUrl, token);
      await participant.speak();
    }
    const members = () => service.mediaServer.participants(LOUNGE_ROOM).map((participant) => participant.identity).sort();
    /** Whom of the others the app does not hear now. */
    async function unheardBy(app: RunningApp, self: string): Promise<string[]> {
      const others = [ALICE, BOB, ...SCRIPTED.map((member) => member.id)].filter((identity) => identity !== self);
      const levels = await Promise.all(others.map((identity) => remoteAudioLevel(app.page, identity, 1500)));
      return others.filter((_, i) => levels[i] < AUDIBLE);
    }
    const hearsEveryone = (app: RunningApp, self: string) => waitFor(`everyone heard in ${self}'s window`, async () => (await unheardBy(app, self)).length === 0, 60_000);

    beforeAll(() => {
      ({ service } = people);
    });
    afterAll(async () => {
      await Promise.all(crowd.map((participant) => participant.leave()));
      await dispose();
    });

    test('each app hears every other participant', async () => {
      await Promise.all([joinCall(people.alice), joinCall(people.bob), ...SCRIPTED.map(joinScripted)]);
      await waitFor('all six in the room', () => members().length === 6);
      expect(members()).toEqual([ALICE, BOB, ...SCRIPTED.map((member) => member.id)].sort());
      await hearsEveryone(people.alice, ALICE);
      await hearsEveryone(people.bob, BOB);
    });

    test('Bob quits and starts again at once, joins again, and is heard, and hears everyone', async () => {
      const bob = await people.restart('bob');
      await ready(bob);
      await joinCall(bob);
      await waitFor('Bob once in the room', () => members().filter((identity) => identity === BOB).length === 1 && members().length === 6);
      await waitFor('Bob heard by Alice', async () => (await remoteAudioLevel(people.alice.page, BOB, 1500)) > AUDIBLE, 60_000);
      await hearsEveryone(bob, BOB);
    });
  });
}
