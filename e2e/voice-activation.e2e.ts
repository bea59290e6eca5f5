import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { beforeAll, describe, expect, test } from 'vitest';
import { openSettings } from './support/accountFlow';
import { callButtonOf, inboundAudioBytes, remoteAudioLevel, tapPeerConnections } from './support/callMedia';
import type { RunningApp } from './support/launchApp';
import { fakeMicrophoneFlags } from './support/mediaNamespace';
import { mediaTestsRunHere } from './support/mediaTestsRunHere';
import { speechThenNoise } from './support/speechWavs';
import { twoPeople } from './support/twoPeople';
import { waitFor } from './support/waitFor';

// When Alice's microphone reaches Bob, each in their own instance of the real app, in the
// "lounge" room through local-service's media server: push-to-talk, voice activity and the
// microphone switch, each set in Alice's settings dialog. Her fake microphone loops speech and
// then noise, with the app's noise suppression off: whatever keeps the noise from Bob is the
// gate, not a quiet microphone.

const ALICE = '1000000000000000001';
const PUSH_TO_TALK_KEY = 'KeyB';
/** Loudest level of a window in which Bob hears nothing of Alice. */
const SILENCE = 0.003;
const AUDIBLE = SILENCE * 3;
const WINDOW_MS = 250;

interface Level {
  level: number;
  /** When its window ended, in seconds from the first window's start. */
  at: number;
}

if (mediaTestsRunHere('e2e/voice-activation.e2e.ts', 'when a voice is heard')) {
  describe('when Bob hears Alice', () => {
    const speech = speechThenNoise(mkdtempSync(join(tmpdir(), 'vorn-voice-activation-')), 3);
    const people = twoPeople({
      service: { log: (line) => process.env.VORN_DEBUG_MEDIA && process.stderr.write(`${line}\n`) },
      env: { QTWEBENGINE_CHROMIUM_FLAGS: fakeMicrophoneFlags(speech.wav) },
      media: true,
      signedIn: true,
      whenSignedIn: (app) => app.page.locator('.ChannelList').getByRole('link', { name: 'lounge', exact: true }).waitFor(),
      timeout: 120_000,
    });
    const alicePage = () => people.alice.page;
    const bobPage = () => people.bob.page;
    const aliceAudioAtBob = () => bobPage().locator(`[data-voice-audio] audio[data-identity="${ALICE}"]`);
    const aliceLevel = () => remoteAudioLevel(bobPage(), ALICE, WINDOW_MS);
    /** Alice's level in Bob's window, window by window for `seconds`. */
    async function aliceLevels(seconds: number): Promise<Level[]> {
      const start = Date.now();
      const levels: Level[] = [];
      while (Date.now() < start + seconds * 1000) levels.push({ level: await aliceLevel(), at: (Date.now() - start) / 1000 });
      return levels;
    }
    const loudest = async (seconds: number) => Math.max(...(await aliceLevels(seconds)).map(({ level }) => level));
    const quietest = async (seconds: number) => Math.min(...(await aliceLevels(seconds)).map(({ level }) => level));
    /** The longest time the levels stayed within, from the end of the window before to the end of the last. */
    function longestStretch(levels: Level[], within: (level: number) => boolean): number {
      let longest = 0;
      let since: number | undefined;
      levels.forEach(({ level, at }, index) => {
        if (!within(level)) since = undefined;
        else {
          since ??= index === 0 ? 0 : levels[index - 1].at;
          longest = Math.max(longest, at - since);
        }
      });
      return longest;
    }

    /** Opens Alice's microphone tab, changes what `change` changes there, and closes the dialog. */
    async function inAliceMicrophoneTab(change: () => Promise<void>): Promise<void> {
      await openSettings(alicePage());
      await alicePage().getByRole('tab', { name: 'Микрофон' }).click();
      await alicePage().locator('#microphone-activation-mode').waitFor({ state: 'visible' });
      await change();
      await alicePage().getByRole('dialog').getByRole('button', { name: 'Закрыть' }).click();
      await alicePage().getByRole('dialog').waitFor({ state: 'detached' });
    }
    async function choose(selectId: string, option: string): Promise<void> {
      await alicePage().locator(`#${selectId}`).click();
      await alicePage().locator(`#${selectId}-listbox [role="option"]`).filter({ hasText: option }).click();
      await waitFor(`“${option}” chosen`, async () => (await alicePage().locator(`#${selectId}`).textContent())?.includes(option));
    }
    /** Turns the microphone switch from the keyboard, as its track hides the box itself. */
    async function switchMicrophone(on: boolean): Promise<void> {
      const microphone = alicePage().getByRole('switch', { name: 'Микрофон', exact: true });
      await microphone.focus();
      await alicePage().keyboard.press('Space');
      await waitFor(`the microphone switch ${on ? 'on' : 'off'}`, async () => (await microphone.isChecked()) === on);
    }

    async function joinLounge(app: RunningApp): Promise<void> {
      await (await callButtonOf(app.page, 'lounge')).click();
      await app.page.getByRole('status', { name: 'Голосовой чат' }).waitFor();
    }

    beforeAll(async () => {
      await tapPeerConnections(bobPage());

      // Push-to-talk from the start: her microphone is never open before the first test.
      await inAliceMicrophoneTab(async () => {
        await choose('microphone-noise-suppression', 'Выключено');
        await choose('microphone-activation-mode', 'По кнопке (PTT)');
        const key = alicePage().getByLabel('Кнопка активации', { exact: true });
        await key.click();
        await alicePage().keyboard.press(PUSH_TO_TALK_KEY);
        await waitFor('the push-to-talk key chosen', async () => (await key.inputValue()) !== '');
      });
      await joinLounge(people.alice);
      await joinLounge(people.bob);
      await waitFor('Alice’s audio in Bob’s window', async () => (await aliceAudioAtBob().count()) > 0);
    }, 60_000);

    test('push-to-talk: Bob hears Alice only while her key is held', async () => {
      // A whole loop of speech and noise with the key up: nothing.
      expect(await loudest(speech.loopSec)).toBeLessThan(SILENCE);

      await alicePage().keyboard.down(PUSH_TO_TALK_KEY);
      await waitFor('Alice heard while her key is held', async () => (await aliceLevel()) > AUDIBLE);
      // Speech and noise alike pass while the key is down.
      expect(await quietest(speech.loopSec)).toBeGreaterThan(SILENCE);

      await alicePage().keyboard.up(PUSH_TO_TALK_KEY);
      await waitFor('Alice silent once her key is up', async () => (await aliceLevel()) < SILENCE);
      expect(await loudest(speech.loopSec)).toBeLessThan(SILENCE);
    });

    test('voice activity: Bob hears the speech, not the noise that follows it', async () => {
      await inAliceMicrophoneTab(() => choose('microphone-activation-mode', 'Голосом'));
      await waitFor('Alice heard when she speaks', async () => (await aliceLevel()) > AUDIBLE);
      const levels = await aliceLevels(speech.loopSec * 2);
      const summary = levels.map(({ level, at }) => `${at.toFixed(2)}s ${level.toFixed(4)}`).join(', ');
      // The gate stays open through the phrase, most of it at the least…
      expect(longestStretch(levels, (level) => level > SILENCE), summary).toBeGreaterThan(speech.speechSec * 0.6);
      // …and shuts for most of the noise, once the detector's hangover (about 400 ms) is over.
      expect(longestStretch(levels, (level) => level < SILENCE), summary).toBeGreaterThan(speech.loopSec - speech.speechSec - 1.2);
    });

    test('with the microphone setting off Bob gets nothing, and hears her again once it is on', async () => {
      await inAliceMicrophoneTab(() => switchMicrophone(false));
      await waitFor('Alice’s audio gone from Bob’s window', async () => (await aliceAudioAtBob().count()) === 0);
      const before = await inboundAudioBytes(bobPage());
      expect(await loudest(speech.loopSec)).toBe(0);
      expect(await inboundAudioBytes(bobPage())).toBeLessThanOrEqual(before);

      await inAliceMicrophoneTab(() => switchMicrophone(true));
      await waitFor('Alice heard again', async () => (await aliceLevel()) > AUDIBLE);
    });
  });
}
