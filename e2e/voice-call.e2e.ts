import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { beforeAll, describe, expect, test } from 'vitest';
import { DEMO_CHANNELS, DEMO_SERVER_ID } from '../local-service/src/api/demoCommunity';
import type { LocalService } from '../local-service/src/service';
import { signOut } from './support/accountFlow';
import { signInSeeded } from './support/seededSignIn';
import { apiSessionToken } from './support/apiSession';
import { callButtonOf, inboundAudioBytes, playedSounds, remoteAudioLevel, tapPeerConnections, tapSoundPlays } from './support/callMedia';
import type { RunningApp } from './support/launchApp';
import { fakeMicrophoneFlags, speechWav } from './support/mediaNamespace';
import { mediaTestsRunHere } from './support/mediaTestsRunHere';
import { twoPeople } from './support/twoPeople';
import { waitFor } from './support/waitFor';
import { themeScreenshots } from './support/themeScreenshots';

// Alice and Bob, each in their own instance of the real app (Bob on a desktop bus of his own),
// talk in the "lounge" room of the demo server through local-service's media server, their fake
// microphones playing recorded speech.

const ALICE = '1000000000000000001';
const BOB = '1000000000000000002';
const LOUNGE_ROOM = `${DEMO_SERVER_ID}:${DEMO_CHANNELS.lounge}`;
const GROUP_ROOM = `${DEMO_SERVER_ID}:${DEMO_CHANNELS.groupVoice}`;
const GENERAL_ROOM = `${DEMO_SERVER_ID}:${DEMO_CHANNELS.general}`;
const FORCE_RECONNECT = 3011;
const SILENCE = 0.003;

/** The text of one of the service's log lines (JSON records with a message). */
function messageOf(line: string): string {
  try {
    return (JSON.parse(line) as { message?: string }).message ?? line;
  } catch {
    return line;
  }
}

if (mediaTestsRunHere('e2e/voice-call.e2e.ts', 'voice calls between two app instances')) {
  describe('a voice call between two people', () => {
    const serviceLog: string[] = [];
    const wav = speechWav(mkdtempSync(join(tmpdir(), 'vorn-call-')), 'Раз, два, три. Проверка связи. Меня слышно? Говорит Алиса.');
    const people = twoPeople({
      service: {
        log: (line) => {
          serviceLog.push(messageOf(line));
          if (process.env.VORN_DEBUG_MEDIA) process.stderr.write(`${line}\n`);
        },
      },
      async prepare(service) {
        // The owner's own grants cannot be changed: Bob is the one with group voice.
        await grantVoice(service, await apiSessionToken(service, 'alice@vorn.example'), BOB);
      },
      // The shell's own media-permission answer is the only one: no Chromium flag stands in for it.
      env: { QTWEBENGINE_CHROMIUM_FLAGS: fakeMicrophoneFlags(wav) },
      media: true,
      signedIn: true,
      async whenSignedIn(app) {
        if (process.env.VORN_DEBUG_MEDIA) app.page.on('console', (m) => process.stderr.write(`${app.child.pid}: ${m.text()}\n`));
        await app.page.locator('.ChannelList').getByRole('link', { name: 'lounge', exact: true }).waitFor();
        await tapPeerConnections(app.page);
        await tapSoundPlays(app.page);
      },
      timeout: 180_000,
    });
    let service: LocalService;
    let alice: RunningApp;
    let bob: RunningApp;

    const participantsUnderLounge = (app: RunningApp) =>
      app.page
        .locator('.RoomList li', { has: app.page.getByRole('link', { name: 'lounge', exact: true }) })
        .locator('.VoiceParticipantRow')
        .evaluateAll((rows) => rows.map((row) => row.getAttribute('data-identity')).sort());
    const rowOf = (app: RunningApp, identity: string) => app.page.locator(`.RoomList .VoiceParticipantRow[data-identity="${identity}"]`);
    const globalBox = (app: RunningApp) => app.page.getByRole('region', { name: 'Global Voice', exact: true });
    const listedInGlobalBox = (app: RunningApp) => globalBox(app).locator('.VoiceParticipantRow').evaluateAll((rows) => rows.map((row) => row.getAttribute('data-identity')));
    const leaveWithBar = (app: RunningApp) => app.page.getByRole('status', { name: 'Голосовой чат' }).getByRole('button', { name: 'Выйти из звонка' }).click();
    const testApi = async (path: string, body: unknown) => {
      const reply = await fetch(`${service.apiUrl}/__test/${path}`, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(body) });
      expect(reply.ok, await reply.clone().text()).toBe(true);
    };
    const membersOfRoom = (room: string) => service.mediaServer.participants(room).map((participant) => participant.identity).sort();

    async function grantVoice(service: LocalService, token: string, userId: string) {
      const reply = await fetch(`${service.apiUrl}/api/v1/servers/${DEMO_SERVER_ID}/members/${userId}/voice-grants`, {
        method: 'PATCH',
        headers: { Authorization: `Bearer ${token}`, 'Content-Type': 'application/json' },
        body: JSON.stringify({ can_use_global_voice: true, can_use_group_voice: true }),
      });
      expect(reply.status).toBe(200);
    }

    async function joinCall(app: RunningApp) {
      await (await callButtonOf(app.page, 'lounge')).click();
      await app.page.getByRole('status', { name: 'Голосовой чат' }).waitFor();
    }

    beforeAll(() => {
      ({ service, alice, bob } = people);
    });

    test('both join from the channel list, see each other, and Bob hears Alice', async () => {
      await joinCall(alice);
      await joinCall(bob);
      for (const app of [alice, bob]) await waitFor('both listed under the lounge', async () => (await participantsUnderLounge(app)).join() === [ALICE, BOB].join());
      expect(membersOfRoom(LOUNGE_ROOM)).toEqual([ALICE, BOB]);
      // Bob's join carried a group-voice token: his client joins the group channel's room too.
      await waitFor('Bob in the group-voice room', async () => membersOfRoom(GROUP_ROOM).includes(BOB));

      const first = await waitFor('Bob receiving audio', async () => ((await inboundAudioBytes(bob.page)) > 0 ? inboundAudioBytes(bob.page) : undefined));
      await waitFor('Bob’s received audio rising', async () => (await inboundAudioBytes(bob.page)) > first);
      await waitFor('Alice audible on her audio element in Bob’s window', async () => (await remoteAudioLevel(bob.page, ALICE)) > SILENCE * 3);
      await waitFor('Alice’s speaking ring lit in Bob’s window', async () => (await rowOf(bob, ALICE).getAttribute('data-speaking')) !== null);
      await expect(bob.page.getByRole('status', { name: 'Голосовой чат' })).toBeDefined();
      expect(await bob.page.getByRole('status', { name: 'Голосовой чат' }).textContent()).toContain('ты и еще 1 человек');
      await themeScreenshots(bob.page, 'voice-call-bob');
    });

    test('Bob opens Alice’s card from her row, and mutes her for himself from her menu', async () => {
      await rowOf(bob, ALICE).click();
      await bob.page.locator(`.UserPopoverCard[data-user-id="${ALICE}"]`).waitFor();
      await bob.page.keyboard.press('Escape');
      await bob.page.locator('.UserPopoverCard').waitFor({ state: 'detached' });

      await rowOf(bob, ALICE).click({ button: 'right' });
      await bob.page.getByRole('slider', { name: 'Громкость участника' }).waitFor();
      await bob.page.getByRole('menuitem', { name: 'Выключить звук' }).click();
      await rowOf(bob, ALICE).locator('[data-kind="local"]').waitFor();
      await bob.page.getByRole('menuitem', { name: 'Включить звук' }).click();
      await rowOf(bob, ALICE).locator('[data-kind="local"]').waitFor({ state: 'detached' });
      await bob.page.keyboard.press('Escape');
    });

    test('Alice mutes: Bob sees her muted and hears silence', async () => {
      await alice.page.getByRole('button', { name: 'Выключить микрофон' }).click();
      await waitFor('Alice shown muted in Bob’s window', async () => (await rowOf(bob, ALICE).getAttribute('data-muted')) !== null);
      await waitFor('Alice silent in Bob’s window', async () => (await remoteAudioLevel(bob.page, ALICE)) < SILENCE);
      await waitFor('her ring off', async () => (await rowOf(bob, ALICE).getAttribute('data-speaking')) === null);
      await alice.page.getByRole('button', { name: 'Включить микрофон' }).click();
      await waitFor('Alice’s microphone back in Bob’s window', async () => (await rowOf(bob, ALICE).getAttribute('data-muted')) === null);
    });

    test('Alice leaves: Bob’s list drops her and the leave sound plays', async () => {
      await leaveWithBar(alice);
      await waitFor('Alice gone from Bob’s list', async () => (await participantsUnderLounge(bob)).join() === BOB);
      expect(membersOfRoom(LOUNGE_ROOM)).toEqual([BOB]);
      await waitFor('the leave sound in Bob’s window', async () => (await playedSounds(bob.page)).some((src) => src.includes('leave_vorn')));
    });

    test('the Global Voice box lists who is in voice on the server, and goes once the last one has left, whichever way', async () => {
      for (const app of [alice, bob]) await waitFor('Bob alone in the box', async () => (await listedInGlobalBox(app)).join() === BOB);
      const ways: Array<[string, () => Promise<unknown>]> = [
        ['the call bar', () => leaveWithBar(bob)],
        ['the channel’s call button', async () => (await callButtonOf(bob.page, 'lounge')).click()],
        ['the call bar, after moving to another channel', async () => {
          await (await callButtonOf(bob.page, 'general')).click();
          await waitFor('Bob in general', async () => membersOfRoom(GENERAL_ROOM).includes(BOB));
          for (const app of [alice, bob]) expect(await listedInGlobalBox(app)).toEqual([BOB]);
          await leaveWithBar(bob);
        }],
      ];
      for (const [way, leave] of ways) {
        await leave();
        for (const app of [alice, bob]) await waitFor(`the box gone after leaving by ${way}`, async () => (await globalBox(app).count()) === 0);
        expect(service.mediaServer.roomNames()).toEqual([]);
        await joinCall(bob);
        for (const app of [alice, bob]) await waitFor('Bob back in the box', async () => (await listedInGlobalBox(app)).join() === BOB);
      }
    });

    // Missed publications come back with the stream when it still holds them; past its history,
    // only a new snapshot can tell who left.
    test.each([
      ['a short outage: the stream brings back what was missed', 0],
      ['a long one: more was published than the stream keeps', 400],
    ])('Bob leaves while Alice’s realtime connection is away, and her box follows (%s)', async (_case, fillers) => {
      await testApi('realtime/refuse', { user_id: ALICE, refuse: true });
      await testApi('realtime/drop', { user_id: ALICE, code: FORCE_RECONNECT, reason: 'force reconnect' });
      await leaveWithBar(bob);
      await waitFor('Bob out of both rooms', async () => membersOfRoom(LOUNGE_ROOM).length === 0 && membersOfRoom(GROUP_ROOM).length === 0);
      for (let i = 0; i < fillers; i++) await testApi('realtime/publish', { channel: `voice_presence:server:${DEMO_SERVER_ID}`, data: { note: i } });
      expect(await listedInGlobalBox(alice)).toEqual([BOB]);
      await testApi('realtime/refuse', { user_id: ALICE, refuse: false });
      await waitFor('the box gone in Alice’s window', async () => (await globalBox(alice).count()) === 0);
      await waitFor('Bob gone from under the lounge in Alice’s window', async () => (await participantsUnderLounge(alice)).length === 0);
      await joinCall(bob);
      await waitFor('Bob in Alice’s box again, over the live stream', async () => (await listedInGlobalBox(alice)).join() === BOB);
    });

    test('Bob signs out during a call: he leaves both rooms and Alice’s presence list drops him', async () => {
      // The status bar's leave leaves group voice too.
      await leaveWithBar(bob);
      await waitFor('Bob out of both rooms after leaving', async () => membersOfRoom(LOUNGE_ROOM).length === 0 && membersOfRoom(GROUP_ROOM).length === 0);
      await joinCall(bob);
      await waitFor('Bob in Alice’s presence list', async () => (await participantsUnderLounge(alice)).join() === BOB);
      await signOut(bob.page);
      await waitFor('Bob out of both rooms', async () => membersOfRoom(LOUNGE_ROOM).length === 0 && membersOfRoom(GROUP_ROOM).length === 0);
      await waitFor('Bob gone from Alice’s presence list', async () => (await participantsUnderLounge(alice)).length === 0);
    });

    // Last: Bob's app is gone afterwards.
    test('Bob’s app is ended (SIGTERM) during a call: it leaves both rooms, then exits with code 0, and Alice’s list drops him', async () => {
      await signInSeeded(bob.page, 'bob@vorn.example');
      await bob.page.locator('.ChannelList').getByRole('link', { name: 'lounge', exact: true }).waitFor();
      await joinCall(bob);
      await waitFor('Bob in both rooms', async () => membersOfRoom(LOUNGE_ROOM).includes(BOB) && membersOfRoom(GROUP_ROOM).includes(BOB));
      await waitFor('Bob in Alice’s presence list', async () => (await participantsUnderLounge(alice)).join() === BOB);
      const logFrom = serviceLog.length;

      bob.child.kill('SIGTERM');
      expect(await bob.exited).toEqual({ code: 0, signal: null });
      // A leave the server heard, not a vanished connection it keeps for the resume window.
      const leaves = [`media: ${BOB} left ${LOUNGE_ROOM}`, `media: ${BOB} left ${GROUP_ROOM}`];
      await waitFor('the server hearing Bob leave both rooms', async () => leaves.every((line) => serviceLog.includes(line, logFrom)));
      expect(membersOfRoom(LOUNGE_ROOM)).toEqual([]);
      expect(membersOfRoom(GROUP_ROOM)).toEqual([]);
      await waitFor('Bob gone from Alice’s presence list', async () => (await participantsUnderLounge(alice)).length === 0);
      expect(serviceLog.slice(logFrom).filter((line) => line.includes('did not resume'))).toEqual([]);
    });
  });
}
