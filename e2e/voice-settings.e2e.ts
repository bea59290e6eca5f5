import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, afterEach, beforeAll, describe, expect, test } from 'vitest';
import { DEFAULT_SEED_PASSWORD } from '../local-service/src/config';
import { startLocalService, type LocalService } from '../local-service/src/service';
import { openSettings, signIn, waitForSignedInArea, waitForSignInPage } from './support/accountFlow';
import { reportOutputOnFailure } from './support/appWindow';
import { launchApp, type RunningApp } from './support/launchApp';
import { fakeMicrophoneFlags, speechWav } from './support/mediaNamespace';

// The microphone and speaker tabs of the settings in the real app, on the engine's fake devices
// with a microphone that speaks.

describe('the microphone and speaker settings', () => {
  let service: LocalService;
  let app: RunningApp;
  const dataHome = mkdtempSync(join(tmpdir(), 'vorn-voice-settings-'));
  const wav = speechWav(mkdtempSync(join(tmpdir(), 'vorn-voice-settings-wav-')), 'Раз, два, три. Проверка связи.');
  const launch = () =>
    launchApp({ apiUrl: service.apiUrl, authUrl: service.authUrl, env: { XDG_DATA_HOME: dataHome, QTWEBENGINE_CHROMIUM_FLAGS: fakeMicrophoneFlags(wav) } });
  const tab = (name: string) => app.page.getByRole('tab', { name });
  const optionsOf = (id: string) => app.page.locator(`#${id}-listbox [role="option"]`);

  /** From now on, remembers the source of every audio or video the page starts playing. */
  const recordPlays = () =>
    app.page.evaluate(() => {
      const played: string[] = [];
      const play = HTMLMediaElement.prototype.play;
      HTMLMediaElement.prototype.play = function (this: HTMLMediaElement) {
        played.push(this.src);
        return play.call(this);
      };
      (window as unknown as { vornPlayed: string[] }).vornPlayed = played;
    });
  const played = () => app.page.evaluate(() => (window as unknown as { vornPlayed: string[] }).vornPlayed);

  async function openMicrophoneTab(): Promise<void> {
    await openSettings(app.page);
    await tab('Микрофон').click();
    await app.page.locator('#microphone-input-device').waitFor({ state: 'visible' });
  }

  beforeAll(async () => {
    service = await startLocalService({ log: () => undefined });
    app = await launch();
    await waitForSignInPage(app.page);
    await signIn(app.page, 'alice@vorn.example', DEFAULT_SEED_PASSWORD);
    await waitForSignedInArea(app.page);
  });
  afterEach((context) => reportOutputOnFailure(context, app));
  afterAll(async () => {
    await app?.stop();
    await service?.close();
  });

  test('the microphone tab lists the fake microphones by their labels', async () => {
    await openMicrophoneTab();
    await app.page.screenshot({ path: 'artifacts/e2e/voice-settings-microphone.png' });
    await app.page.locator('#microphone-input-device').click();
    await expect.poll(async () => (await optionsOf('microphone-input-device').allTextContents()).length).toBeGreaterThan(1);
    const labels = await optionsOf('microphone-input-device').allTextContents();
    expect(labels[0]).toBe('Системное по умолчанию');
    expect(labels.slice(1).every((label) => /fake/i.test(label)), labels.join(', ')).toBe(true);
    await app.page.keyboard.press('Escape');
  });

  test('the five-second test records with a moving meter and plays the recording back', async () => {
    await recordPlays();
    const button = app.page.locator('.MicTestButton');
    await button.click();
    await expect.poll(() => button.textContent()).toBe('Запись...');
    const fill = button.locator('.MicTestButton-fill');
    await expect.poll(async () => parseFloat((await fill.getAttribute('style'))?.match(/width: ([\d.]+)%/)?.[1] ?? '0')).toBeGreaterThan(5);
    await expect.poll(() => button.textContent()).toBe('Проверить');
    expect((await played()).some((src) => src.startsWith('blob:'))).toBe(true);
  });

  test('the voice recorder records, plays back and deletes', async () => {
    const panel = app.page.getByRole('region', { name: 'Запись голоса' });
    const status = panel.getByRole('status');
    await panel.getByRole('button', { name: 'Записать' }).click();
    await expect.poll(() => status.textContent()).toMatch(/^Запись\.\.\. 0:0[1-9]$/);
    await panel.getByRole('button', { name: 'Остановить' }).click();
    await expect.poll(() => status.textContent()).toMatch(/^Записано 0:0[1-9]$/);
    expect(await panel.locator('.VoiceSettingsPanel-bar').count()).toBeGreaterThan(5);
    await panel.getByRole('button', { name: 'Воспроизвести' }).click();
    await expect.poll(() => status.textContent()).toMatch(/^Воспроизведение 0:0\d \/ 0:0[1-9]$/);
    await expect.poll(() => status.textContent()).toMatch(/^Записано/);
    await panel.getByRole('button', { name: 'Удалить' }).click();
    expect(await status.textContent()).toBe('Запишите голос, чтобы проверить настройки');
  });

  test('push-to-talk with its key stays chosen after the program starts again', async () => {
    await app.page.locator('#microphone-activation-mode').click();
    await optionsOf('microphone-activation-mode').filter({ hasText: 'По кнопке (PTT)' }).click();
    const key = app.page.getByLabel('Кнопка активации', { exact: true });
    await key.click();
    await app.page.keyboard.press('KeyV');
    await expect.poll(() => key.inputValue()).not.toBe('');
    const keyText = await key.inputValue();

    await app.stop();
    app = await launch();
    await waitForSignedInArea(app.page);
    await openMicrophoneTab();
    expect(await app.page.locator('#microphone-activation-mode').textContent()).toContain('По кнопке (PTT)');
    expect(await app.page.getByLabel('Кнопка активации', { exact: true }).inputValue()).toBe(keyText);
  });

  test('the speaker tab offers the output devices and plays the join sound', async () => {
    await tab('Динамик').click();
    await app.page.locator('#speaker-output-device').waitFor({ state: 'visible' });
    await app.page.screenshot({ path: 'artifacts/e2e/voice-settings-speaker.png' });
    expect(await app.page.getByText('Громкость звука: 100%').count()).toBe(1);
    await recordPlays();
    await app.page.getByRole('button', { name: 'Проверить' }).click();
    await expect.poll(async () => (await played()).some((src) => /join_vorn/.test(src))).toBe(true);
  });

  test('in English the dialog, its tabs and the microphone and speaker tabs speak English', async () => {
    const chooseLanguage = async (interfaceTab: string, languageField: string, language: string) => {
      await tab(interfaceTab).click();
      await app.page.getByRole('button', { name: languageField, exact: true }).click();
      await app.page.getByRole('option', { name: language }).click();
    };
    await chooseLanguage('Интерфейс', 'Язык', 'English');
    // The open dialog follows the language at once.
    await app.page.getByText('General settings', { exact: true }).waitFor();
    await tab('Microphone').click();
    await app.page.getByRole('region', { name: 'Voice recording' }).waitFor();
    for (const text of ['Microphone activation', 'Reset microphone settings']) expect(await app.page.getByText(text, { exact: true }).count()).toBe(1);
    expect(await app.page.locator('#microphone-noise-suppression').textContent()).toBe('Neural (RNNoise)');
    await app.page.screenshot({ path: 'artifacts/e2e/voice-settings-microphone-en.png' });
    await tab('Speaker').click();
    await app.page.getByText('Sound volume: 100%').waitFor();
    expect(await app.page.getByRole('button', { name: 'Test' }).count()).toBe(1);
    await chooseLanguage('Interface', 'Language', 'Русский');
    await tab('Микрофон').waitFor();
  });
});
