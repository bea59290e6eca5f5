import { execFileSync } from 'node:child_process';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { beforeAll, describe, expect, test } from 'vitest';
import { DEMO_CHANNELS, DEMO_SERVER_ID } from '../local-service/src/api/demoCommunity';
import type { LocalService } from '../local-service/src/service';
import { callButtonOf, remoteAudioLevel, tapPeerConnections } from './support/callMedia';
import type { RunningApp } from './support/launchApp';
import { fakeMicrophoneFlags, prepareMediaNetwork, speechWav } from './support/mediaNamespace';
import { mediaTestsRunHere } from './support/mediaTestsRunHere';
import { twoPeople } from './support/twoPeople';
import { waitFor } from './support/waitFor';

// Alice and Bob in a call, each in an instance of the real app, while the network to the media
// server drops and while the media server restarts.

const ALICE = '1000000000000000001';
const BOB = '1000000000000000002';
const LOUNGE_ROOM = `${DEMO_SERVER_ID}:${DEMO_CHANNELS.lounge}`;
const AUDIBLE = 0.01;
// The interface of the test's own network namespace that carries the apps' media.
const MEDIA_LINK = 'vorn-media0';
// Recovery is awaited, not timed, which a loaded machine would turn into flakes; the log says how
// long it took, against the 10 s (network) and 15 s (restart) a user should wait at most.
const RECOVERY_LIMIT = 60_000;

async function timedRecovery(what: string, probe: () => Promise<boolean>) {
  const start = Date.now();
  await waitFor(what, probe, RECOVERY_LIMIT);
  console.info(`${what}: ${((Date.now() - start) / 1000).toFixed(1)} s`);
}

if (mediaTestsRunHere('e2e/voice-faults.e2e.ts', 'a call through network and server faults')) {
  describe('a call of two apps through faults', () => {
    const wav = speechWav(mkdtempSync(join(tmpdir(), 'vorn-faults-')), 'Раз, два, три. Проверка связи. Меня слышно?');
    const people = twoPeople({
      env: { QTWEBENGINE_CHROMIUM_FLAGS: fakeMicrophoneFlags(wav) },
      media: true,
      signedIn: true,
      async whenSignedIn(app) {
        await app.page.locator('.ChannelList').getByRole('link', { name: 'lounge', exact: true }).waitFor();
        await tapPeerConnections(app.page);
      },
      timeout: 180_000,
    });
    let service: LocalService;
    const members = () => service.mediaServer.participants(LOUNGE_ROOM).map((participant) => participant.identity).sort();
    const inCall = async (app: RunningApp) => (await app.page.getByRole('status', { name: 'Голосовой чат' }).count()) > 0;
    const hears = async (app: RunningApp, identity: string) => (await remoteAudioLevel(app.page, identity, 1500)) > AUDIBLE;
    const bothHearEachOther = async () => (await hears(people.alice, BOB)) && (await hears(people.bob, ALICE));
    async function joinCall(app: RunningApp) {
      await (await callButtonOf(app.page, 'lounge')).click();
      await app.page.getByRole('status', { name: 'Голосовой чат' }).waitFor();
    }

    beforeAll(async () => {
      ({ service } = people);
      await Promise.all([joinCall(people.alice), joinCall(people.bob)]);
      await waitFor('both hearing each other', bothHearEachOther, 60_000);
    });

    test('the network to the media server drops for 5 s: both hear each other again, nobody clicking', async () => {
      execFileSync('ip', ['link', 'set', MEDIA_LINK, 'down']);
      await new Promise((resolve) => setTimeout(resolve, 5_000));
      execFileSync('ip', ['link', 'set', MEDIA_LINK, 'up']);
      // Taking the link down took its default route with it.
      prepareMediaNetwork();
      await timedRecovery('both hearing each other again', bothHearEachOther);
      expect(members()).toEqual([ALICE, BOB]);
    });

    test('the media server restarts: both are back and hear each other, or their call bars say the call ended, nothing half-joined', async () => {
      service.mediaServer.restart();
      const settled = async () => {
        const [aliceIn, bobIn] = await Promise.all([inCall(people.alice), inCall(people.bob)]);
        const inRoom = members();
        // A call bar that shows a call is backed by a place in the room, and the other way round.
        if (aliceIn !== inRoom.includes(ALICE) || bobIn !== inRoom.includes(BOB)) return false;
        if (aliceIn && bobIn) return bothHearEachOther();
        return !aliceIn || !bobIn;
      };
      await timedRecovery('both back in the call, or told it ended', settled);
    });
  });
}
