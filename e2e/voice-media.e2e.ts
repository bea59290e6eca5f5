import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { DEMO_CHANNELS, DEMO_SERVER_ID } from '../local-service/src/api/demoCommunity';
import { DEFAULT_SEED_PASSWORD } from '../local-service/src/config';
import { startLocalService, type LocalService } from '../local-service/src/service';
import { launchApp, type RunningApp } from './support/launchApp';
import { fakeMicrophoneFlags, speechWav } from './support/mediaNamespace';
import { mediaTestsRunHere } from './support/mediaTestFile';
import { loadProbe, probeCaller } from './support/pageProbe';
import { waitFor } from './support/waitFor';
import type * as VoiceMediaProbe from './voiceMediaProbe';

// Two voice SDK sessions in the real page, each with the fake microphone playing speech, join one
// room of local-service's media server and hear each other through it.

const PROBE = 'vornVoiceMediaProbe';
const ROOM = `${DEMO_SERVER_ID}:${DEMO_CHANNELS.general}`;
const USERS = {
  alice: { id: '1000000000000000001', email: 'alice@vorn.example' },
  bob: { id: '1000000000000000002', email: 'bob@vorn.example' },
};
const PARTICIPANT_REMOVED = 4;
// VORN_DEBUG_MEDIA=1 prints the service's log and the page's console while the test runs.

type Probe = typeof VoiceMediaProbe;

// With the shell's own grant alone the peer connection does not come up in this namespace yet
// (the grant itself is proven by media-permission.e2e.ts); Chromium's own answer stands in here.
const MEDIA_PERMISSION_WITHOUT_PROMPT = '--use-fake-ui-for-media-stream';

// The machine's own namespace is never given media: the same file runs again in one of its own.
if (mediaTestsRunHere('e2e/voice-media.e2e.ts', 'voice media')) {
  let service: LocalService;
  let app: RunningApp;

  const inPage = probeCaller<Probe>(() => app.page, PROBE);

  async function json(method: string, url: string, body?: unknown, token?: string) {
    const response = await fetch(url, {
      method,
      headers: { 'Content-Type': 'application/json', ...(token && { Authorization: `Bearer ${token}` }) },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    if (!response.ok) throw new Error(`${method} ${url}: ${response.status} ${await response.text()}`);
    return response.json();
  }

  /** A join token of the user for the general channel, as the client asks for it. */
  async function joinToken(user: keyof typeof USERS): Promise<{ server_url: string; token: string }> {
    const flow = await json('GET', `${service.authUrl}/self-service/login/api`);
    const login = await json('POST', flow.ui.action, { identifier: USERS[user].email, method: 'password', password: DEFAULT_SEED_PASSWORD });
    return json('POST', `${service.apiUrl}/api/v1/rtc/join-token`, { channel_id: DEMO_CHANNELS.general, self_mute: false, self_deaf: false }, login.session_token);
  }

  /** Waits until the session has received more audio from the other than it had. */
  async function hearsMore(listener: keyof typeof USERS, speaker: keyof typeof USERS, than: number): Promise<number> {
    return waitFor(
      `${listener} hearing more than ${than} bytes from ${speaker}`,
      async () => {
        const bytes = (await inPage('inboundAudioBytes', listener))[USERS[speaker].id] ?? 0;
        return bytes > than ? bytes : undefined;
      },
    );
  }

  describe('voice media in the real page', () => {
    beforeAll(async () => {
      const wav = speechWav(mkdtempSync(join(tmpdir(), 'vorn-voice-')), 'Раз, два, три. Проверка связи. Меня слышно?');
      service = await startLocalService({ log: (line) => process.env.VORN_DEBUG_MEDIA && process.stderr.write(`${line}\n`) });
      app = await launchApp({ apiUrl: service.apiUrl, authUrl: service.authUrl, mediaUrl: service.mediaUrl, env: { QTWEBENGINE_CHROMIUM_FLAGS: `${fakeMicrophoneFlags(wav)} ${MEDIA_PERMISSION_WITHOUT_PROMPT}` } });
      if (process.env.VORN_DEBUG_MEDIA) app.page.on('console', (message) => process.stderr.write(`page: ${message.text()}\n`));
      await loadProbe(app.page, 'voiceMediaProbe.ts', PROBE);
    });

    afterAll(async () => {
      if (app) await inPage('leaveAll').catch(() => undefined);
      await app?.stop();
      await service?.close();
    });

    test('each session hears the other, sees its attributes and speaking, and a kick disconnects one', async () => {
      const [alice, bob] = [await joinToken('alice'), await joinToken('bob')];
      await inPage('join', 'alice', alice.server_url, alice.token);
      await inPage('join', 'bob', bob.server_url, bob.token);

      // Inbound audio keeps rising on both sides.
      for (const [listener, speaker] of [['alice', 'bob'], ['bob', 'alice']] as const) {
        const first = await hearsMore(listener, speaker, 0);
        await hearsMore(listener, speaker, first);
      }

      await inPage('setAttributes', 'alice', { self_mute: '1', display_name: 'Alice' });
      await waitFor('Bob seeing Alice’s attributes', async () => {
        const remote = (await inPage('status', 'bob')).remotes.find((p) => p.identity === USERS.alice.id);
        return remote?.attributes.self_mute === '1' && remote.attributes.display_name === 'Alice';
      });
      await waitFor('Alice seeing Bob speak', async () => (await inPage('status', 'alice')).spoke.includes(USERS.bob.id));

      await inPage('muteMicrophone', 'alice', true);
      await waitFor('Bob seeing Alice muted', async () => (await inPage('status', 'bob')).remotes.find((p) => p.identity === USERS.alice.id)?.microphoneMuted === true);

      expect(service.mediaServer.kick(ROOM, USERS.bob.id)).toBe(true);
      await waitFor('Bob disconnected by the kick', async () => {
        const bobStatus = await inPage('status', 'bob');
        return bobStatus.state === 'disconnected' && bobStatus.disconnectReason === PARTICIPANT_REMOVED;
      });
      await waitFor('Alice no longer with Bob', async () => (await inPage('status', 'alice')).remotes.length === 0);
      expect((await inPage('status', 'alice')).state).toBe('connected');
    });
  });
}
