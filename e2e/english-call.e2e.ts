import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, afterEach, beforeAll, describe, test, type TestContext } from 'vitest';
import { DEFAULT_SEED_PASSWORD } from '../local-service/src/config';
import { startLocalService, type LocalService } from '../local-service/src/service';
import { field, waitForSignedInArea } from './support/accountFlow';
import { reportOutputOnFailure } from './support/appWindow';
import { callButtonOf } from './support/callMedia';
import type { RunningApp } from './support/launchApp';
import { fakeMicrophoneFlags, speechWav } from './support/mediaNamespace';
import { mediaTestsRunHere } from './support/mediaTestsRunHere';
import { expectEnglish } from './support/russianOnScreen';
import { launchSignedOut, signOutAndStop } from './support/seededSignIn';

// Alice picks English on the sign-in page and joins the demo server's "lounge" through
// local-service's media server, her fake microphone speaking: the call's own panels (the call
// bar, her row under the room, the voice controls, the Global Voice box, her card from her row
// and the voice settings during the call) have no Russian in them.

const ALICE = '1000000000000000001';

if (mediaTestsRunHere('e2e/english-call.e2e.ts', 'a call in English')) {
  describe('a call in English', () => {
    let service: LocalService;
    let app: RunningApp;
    const page = () => app.page;
    const callBar = () => page().getByRole('status', { name: 'Voice chat' });

    beforeAll(async () => {
      service = await startLocalService({ log: () => undefined });
      const wav = speechWav(mkdtempSync(join(tmpdir(), 'vorn-english-call-')), 'Проверка связи.');
      app = await launchSignedOut(service, { mediaUrl: service.mediaUrl, env: { QTWEBENGINE_CHROMIUM_FLAGS: fakeMicrophoneFlags(wav) } });
      await page().getByRole('button', { name: 'Switch to English' }).click();
      await page().getByRole('heading', { name: 'Login' }).waitFor();
      await field(page(), 'email').fill('alice@vorn.example');
      await field(page(), 'password').fill(DEFAULT_SEED_PASSWORD);
      await page().getByRole('button', { name: 'Login', exact: true }).click();
      await waitForSignedInArea(page());
      await page().locator('.ChannelList').getByRole('link', { name: 'lounge', exact: true }).waitFor();
    }, 180_000);
    afterEach((context: TestContext) => reportOutputOnFailure(context, app));
    afterAll(async () => {
      await signOutAndStop(app);
      await service?.close();
    });

    test('the call bar, her row, the voice controls and her card', async () => {
      await (await callButtonOf(page(), 'lounge')).click();
      await callBar().waitFor();
      const row = page().locator(`.RoomList .VoiceParticipantRow[data-identity="${ALICE}"]`);
      await row.waitFor();
      await page().getByRole('button', { name: 'Turn off microphone' }).first().waitFor();
      await expectEnglish(page(), 'in a call');

      await page().getByRole('button', { name: 'Turn off microphone' }).first().click();
      await page().locator(`.RoomList .VoiceParticipantRow[data-identity="${ALICE}"][data-muted]`).waitFor();
      await expectEnglish(page(), 'in a call, muted');
      await page().getByRole('button', { name: 'Turn on microphone' }).first().click();

      await row.click();
      await page().locator(`.UserPopoverCard[data-user-id="${ALICE}"]`).waitFor();
      await expectEnglish(page(), 'in a call, her card');
      await page().keyboard.press('Escape');
      await page().locator('.UserPopoverCard').waitFor({ state: 'detached' });
    });

    test('the voice settings during the call', async () => {
      await page().getByTestId('current-user-card').getByRole('button', { name: 'Settings' }).click();
      const settings = page().getByRole('dialog');
      await settings.getByRole('tab', { name: 'Microphone' }).click();
      await page().locator('#microphone-input-device').waitFor({ state: 'visible' });
      await expectEnglish(page(), 'in a call, microphone settings');
      await settings.getByRole('tab', { name: 'Speaker' }).click();
      await settings.getByRole('tab', { name: 'Speaker', selected: true }).waitFor();
      await expectEnglish(page(), 'in a call, speaker settings');
      await settings.getByRole('button', { name: 'Close' }).click();
      await settings.waitFor({ state: 'detached' });

      await callBar().getByRole('button', { name: 'Leave call' }).click();
      await callBar().waitFor({ state: 'detached' });
    });
  });
}
