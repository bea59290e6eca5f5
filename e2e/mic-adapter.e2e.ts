import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { DEMO_CHANNELS, DEMO_SERVER_ID } from '../local-service/src/api/demoCommunity';
import type { MediaTokens } from '../local-service/src/media/accessTokens';
import { voiceRoomName } from '../local-service/src/voice/voiceRoomName';
import { startLocalService, type LocalService } from '../local-service/src/service';
import { launchApp, type RunningApp } from './support/launchApp';
import { fakeMicrophoneFlags } from './support/mediaNamespace';
import { mediaTestsRunHere } from './support/mediaTestsRunHere';
import { loadProbe, probeCaller } from './support/pageProbe';
import { voiceJoinToken } from './support/serviceCalls';
import { speechThenNoise } from './support/speechWavs';
import { waitFor } from './support/waitFor';
import type * as MicAdapterProbe from './micAdapterProbe';

// The room adapter publishing the microphone through the app's own graph, heard by a second
// voice session in the same page through local-service's media server. The fake microphone
// loops speech and then noise, so that what the voice-activity gate lets through can be told
// from what the microphone itself sends.

const PROBE = 'vornMicAdapterProbe';
type Probe = typeof MicAdapterProbe;
const WINDOW_MS = 250;
/** Energy of a window that carried nothing (a closed gate, a released key, no microphone). */
const SILENT = 1e-5;
const GROUP_KEY = 'KeyG';

if (mediaTestsRunHere('e2e/mic-adapter.e2e.ts', 'microphone adapter')) {
  let service: LocalService;
  let app: RunningApp;
  const inPage = probeCaller<Probe>(() => app.page, PROBE);

  /** Energy at Bob in each of `count` windows, after three windows for the change to arrive. */
  async function windowsAfterChange(count: number): Promise<number[]> {
    await inPage('energyWindows', 3, WINDOW_MS);
    return inPage('energyWindows', count, WINDOW_MS);
  }
  const allSilent = (windows: number[]) => expect(Math.max(...windows), windows.join(' ')).toBeLessThan(SILENT);
  const allSounding = (windows: number[]) => expect(Math.min(...windows), windows.join(' ')).toBeGreaterThan(SILENT);

  async function settle(change: Parameters<Probe['configure']>[0]): Promise<void> {
    await inPage('configure', change);
    await inPage('settled');
  }

  describe('the microphone adapter in a real room', () => {
    beforeAll(async () => {
      const { wav } = speechThenNoise(mkdtempSync(join(tmpdir(), 'vorn-mic-adapter-')), 3);
      service = await startLocalService({ log: (line) => process.env.VORN_DEBUG_MEDIA && process.stderr.write(`${line}\n`) });
      app = await launchApp({ apiUrl: service.apiUrl, authUrl: service.authUrl, mediaUrl: service.mediaUrl, env: { QTWEBENGINE_CHROMIUM_FLAGS: fakeMicrophoneFlags(wav) } });
      if (process.env.VORN_DEBUG_MEDIA) app.page.on('console', (message) => process.stderr.write(`page: ${message.text()}\n`));
      await loadProbe(app.page, 'micAdapterProbe.ts', PROBE);
      // Noise suppression would take the noise away: the gate alone decides here.
      // The engine's own processing stays out of the way too.
      await inPage('configure', { microphoneNoiseSuppression: 'off', microphoneVadEnabled: false, microphoneEchoCancellation: false, microphoneAgc: false });
      const [alice, bob] = [await voiceJoinToken(service, 'alice@vorn.example', DEMO_CHANNELS.general), await voiceJoinToken(service, 'bob@vorn.example', DEMO_CHANNELS.general)];
      await inPage('join', alice.server_url, alice.token, bob.token);
      await waitFor('Bob receiving Alice', async () => (await inPage('energyAtBob')) > 0);
      const tokens = (service.mediaServer as unknown as { options: { tokens: MediaTokens } }).options.tokens;
      const groupRoom = voiceRoomName(DEMO_SERVER_ID, DEMO_CHANNELS.groupVoice);
      // Two members of the demo server without accounts of their own stand for Alice and Bob there.
      const [aliceInGroup, bobInGroup] = ['1000000000000000011', '1000000000000000012'].map((identity) => tokens.issue({ identity, name: identity, room: groupRoom, canPublish: true, canSubscribe: true }).token);
      await inPage('joinGroup', alice.server_url, aliceInGroup, bobInGroup, GROUP_KEY);
    });

    afterAll(async () => {
      if (app) await inPage('leave').catch(() => undefined);
      await app?.stop();
      await service?.close();
    });

    test('the published track is the graph’s output: its volume decides what Bob hears', async () => {
      expect(await inPage('published')).toEqual({ graphOutput: true, muted: false });
      await settle({ microphoneVolume: 0 });
      allSilent(await windowsAfterChange(8));
      await settle({ microphoneVolume: 100 });
      allSounding(await windowsAfterChange(8));
    });

    test('push-to-talk: Bob hears Alice only while her key is held', async () => {
      await settle({ microphoneActivationMode: 'push-to-talk', microphonePushToTalkKey: 'KeyV' });
      allSilent(await windowsAfterChange(6));
      await app.page.keyboard.down('KeyV');
      const held = await windowsAfterChange(6);
      await app.page.keyboard.up('KeyV');
      allSounding(held);
      allSilent(await windowsAfterChange(6));
      await settle({ microphoneActivationMode: 'voice', microphonePushToTalkKey: '' });
    });

    test('voice activity: Bob hears the speech, not the noise that follows it', async () => {
      await settle({ microphoneActivationMode: 'voice', microphonePushToTalkKey: '', microphoneVadEnabled: false });
      // Without the gate the noise comes through in every window…
      allSounding(await windowsAfterChange(16));
      await settle({ microphoneVadEnabled: true });
      await waitFor('the detector listening', async () => Math.min(...(await inPage('energyWindows', 4, WINDOW_MS))) < SILENT);
      // …with it, two loops of speech and noise arrive as sound and silence.
      const windows = await inPage('energyWindows', 44, WINDOW_MS);
      const silent = windows.filter((energy) => energy < SILENT).length;
      const loud = windows.filter((energy) => energy > 100 * SILENT).length;
      expect(silent, windows.join(' ')).toBeGreaterThan(8);
      expect(loud, windows.join(' ')).toBeGreaterThan(8);
      await settle({ microphoneVadEnabled: false });
    });

    test('with the microphone setting off Bob gets nothing, and it comes back when on', async () => {
      await settle({ microphoneActivationMode: 'voice', microphoneVadEnabled: false });
      await settle({ microphoneEnabled: false });
      expect(await inPage('published')).toBeNull();
      allSilent(await windowsAfterChange(8));
      await settle({ microphoneEnabled: true });
      expect(await inPage('published')).toEqual({ graphOutput: true, muted: false });
      await waitFor('Bob hearing Alice again', async () => Math.min(...(await inPage('energyWindows', 2, WINDOW_MS))) > SILENT);
    });

    test('group voice: holding its key sends the pipeline’s sound there (the call hears silence), and nothing while the microphone is off', async () => {
      const groupWindows = async (count: number) => {
        await inPage('energyWindows', 3, WINDOW_MS, 'group');
        return inPage('energyWindows', count, WINDOW_MS, 'group');
      };
      await settle({ microphoneActivationMode: 'voice', microphoneVadEnabled: false, microphoneEnabled: false });
      await app.page.keyboard.down(GROUP_KEY);
      const whileOff = await groupWindows(8);
      expect(await inPage('publishedInGroup')).toBeNull();
      await app.page.keyboard.up(GROUP_KEY);
      allSilent(whileOff);

      await settle({ microphoneEnabled: true });
      await waitFor('Bob hearing Alice in the call', async () => Math.min(...(await inPage('energyWindows', 2, WINDOW_MS))) > SILENT);
      await app.page.keyboard.down(GROUP_KEY);
      await waitFor('Bob hearing Alice in the group room', async () => Math.min(...(await inPage('energyWindows', 2, WINDOW_MS, 'group'))) > SILENT);
      expect(await inPage('publishedInGroup')).toEqual({ graphOutput: true, muted: false });
      allSilent(await windowsAfterChange(6));
      await app.page.keyboard.up(GROUP_KEY);
      allSilent(await groupWindows(6));
      allSounding(await windowsAfterChange(6));
    });
  });
}
