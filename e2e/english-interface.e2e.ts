import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, afterEach, beforeAll, describe, expect, test, type TestContext } from 'vitest';
import { DEFAULT_SEED_PASSWORD } from '../local-service/src/config';
import { startLocalService, type LocalService } from '../local-service/src/service';
import { enterCode, field, mailedCode, signIn, waitForSignedInArea, waitForSignInPage } from './support/accountFlow';
import { reportOutputOnFailure } from './support/appWindow';
import { launchApp, type RunningApp } from './support/launchApp';
import { invokeForValue } from './support/pageBridge';
import { expectEnglish } from './support/russianOnScreen';

// A newcomer picks English on the sign-in page, registers, and finds no Russian on any screen;
// then the owner of the demo server does the same through everything an owner sees.

describe('the interface in English', () => {
  let service: LocalService;
  let app: RunningApp;
  const dataHome = mkdtempSync(join(tmpdir(), 'vorn-english-'));

  const button = (name: string | RegExp) => app.page.getByRole('button', { name });
  const dialog = () => app.page.getByRole('dialog');

  beforeAll(async () => {
    service = await startLocalService({ log: () => undefined });
    const published = await fetch(`${service.apiUrl}/__test/update/release`, {
      method: 'PUT',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({ version: '0.2.38', notes: '= What is new\n- Faster sign-in', package_base64: Buffer.from('#!/bin/sh\n').toString('base64') }),
    });
    expect(published.status).toBe(201);
    const { pubkey } = (await (await fetch(`${service.apiUrl}/__test/update/key`)).json()) as { pubkey: string };
    app = await launchApp({
      apiUrl: service.apiUrl,
      authUrl: service.authUrl,
      realtimeUrl: service.realtimeUrl,
      env: { XDG_DATA_HOME: dataHome, VORN_TEST_UPDATE_ENDPOINT: `${service.apiUrl}/desktop/latest.json`, VORN_TEST_UPDATE_PUBKEY: pubkey },
    });
    await invokeForValue(app.page, 'logout').catch(() => undefined);
    await app.page.reload();
  }, 120_000);
  afterEach((context: TestContext) => reportOutputOnFailure(context, app));
  afterAll(async () => {
    if (app) await invokeForValue(app.page, 'logout').catch(() => undefined);
    await app?.stop();
    await service?.close();
  });

  test('the Russian update offer names its buttons in Russian; the sign-in page switched to English has no Russian', async () => {
    await dialog().getByRole('heading', { name: 'Обновление 0.2.38' }).waitFor();
    await dialog().getByRole('button', { name: 'Закрыть' }).click();
    await waitForSignInPage(app.page);
    await button('Switch to English').click();
    await app.page.getByRole('heading', { name: 'Login' }).waitFor();
    await expectEnglish(app.page, 'sign-in');
  });

  test('registration stays English through every step and into the signed-in area', async () => {
    const email = 'lantern@vorn.example';
    await app.page.getByRole('link', { name: 'Register' }).click();
    await app.page.getByRole('heading', { name: 'Sign Up' }).waitFor();
    await expectEnglish(app.page, 'registration credentials');
    await field(app.page, 'email').fill(email);
    await field(app.page, 'password').fill('Lantern-Orbit-47');
    await field(app.page, 'passwordRepeat').fill('Lantern-Orbit-47');
    await button('Next').click();
    await field(app.page, 'display_name').waitFor();
    await expectEnglish(app.page, 'registration profile');
    await field(app.page, 'display_name').fill('lantern');
    // The date is typed and shown as English writes it, month first; the calendar speaks English too.
    const birthday = field(app.page, 'birthday');
    expect(await birthday.getAttribute('placeholder')).toBe('mm/dd/yyyy');
    await birthday.click();
    await app.page.keyboard.type('04121999');
    expect(await birthday.inputValue()).toBe('04/12/1999');
    await button('Open calendar').click();
    await app.page.getByRole('dialog', { name: 'Choose a date' }).getByText('April 1999').waitFor();
    await expectEnglish(app.page, 'registration birth date calendar');
    await app.page.keyboard.press('Escape');
    await app.page.getByRole('dialog', { name: 'Choose a date' }).waitFor({ state: 'detached' });
    await field(app.page, 'consentPrivacy').check({ force: true });
    await field(app.page, 'consentTerms').check({ force: true });
    await button('Sign up').click();

    await app.page.locator('.CodeInput input').first().waitFor();
    await expectEnglish(app.page, 'registration code');
    await enterCode(app.page, await mailedCode(service, email, 'verification'));
    await app.page.getByTestId('sound-check').waitFor();
    await expectEnglish(app.page, 'registration sound check');
    await button('Next').click();
    await app.page.getByRole('heading', { name: 'Join a Server' }).waitFor();
    await expectEnglish(app.page, 'registration first server');
    await button('Skip').click();

    await waitForSignedInArea(app.page);
    await app.page.getByRole('link', { name: 'Home' }).waitFor();
    await expectEnglish(app.page, 'home after registration');
  });

  test('server creation, the direct page with a search, and every settings tab', async () => {
    const page = app.page;
    await page.getByRole('link', { name: 'Create server' }).click();
    await page.getByRole('heading', { name: 'Create your server' }).waitFor();
    await expectEnglish(page, 'server creation choice');
    await page.getByRole('button', { name: 'Create server' }).click();
    await page.getByRole('heading', { name: 'Server design' }).waitFor();
    await expectEnglish(page, 'server creation design');
    await page.getByText('choose an icon').click();
    await expectEnglish(page, 'server creation icon picker');
    await page.keyboard.press('Escape');

    await page.getByRole('link', { name: 'Direct messages' }).click();
    await page.getByPlaceholder('Find a user').fill('bob');
    await page.getByTestId('user-search-row').first().waitFor();
    await expectEnglish(page, 'direct search');

    await page.getByTestId('current-user-card').getByRole('button', { name: 'Settings' }).click();
    for (const tab of ['Profile', 'Interface', 'Microphone', 'Speaker', 'Notifications', 'Devices']) {
      await dialog().getByRole('tab', { name: tab }).click();
      await expectEnglish(page, `settings ${tab}`);
    }
    await dialog().getByRole('button', { name: 'Close' }).click();
  });

  test('the demo server as its owner: the channel page, its panels and menus, the emoji picker and every server settings tab', async () => {
    const page = app.page;
    await invokeForValue(page, 'logout');
    await page.reload();
    await waitForSignInPage(page);
    await dialog().getByRole('button', { name: 'Закрыть' }).click();
    // A start shows the guest pages in Russian; the choice made on them holds for the next sign-in.
    await signIn(page, 'alice@vorn.example', DEFAULT_SEED_PASSWORD);
    await waitForSignedInArea(page);
    await page.locator('.ChannelHeader').waitFor();
    await page.getByRole('link', { name: 'Home' }).waitFor();

    // The update offer of a page load, shown in the signed-in user's language.
    await page.reload();
    await page.locator('.ChannelHeader').waitFor();
    await dialog().getByRole('heading', { name: 'Update 0.2.38' }).waitFor();
    await expectEnglish(page, 'update offer');
    await dialog().getByRole('button', { name: 'Close' }).click();
    await dialog().waitFor({ state: 'detached' });
    await page.locator('.PostText').first().waitFor();
    await expectEnglish(page, 'channel page');

    const eventsRow = page.locator('.RightPanel .SettingsRow', { hasText: 'Events' });
    if (!(await eventsRow.isVisible())) await page.locator('[data-mobile-right-toggle] button').click();
    await eventsRow.waitFor();
    await expectEnglish(page, 'server panel');
    await eventsRow.click();
    await expectEnglish(page, 'server events');

    // The event editor's calendar: a day picked there lands in the field as English writes it.
    await page.getByRole('button', { name: 'Add event' }).click();
    const editor = page.getByRole('dialog', { name: 'New event' });
    const startDate = editor.locator('input[name="startDate"]');
    await editor.getByRole('button', { name: 'Open calendar' }).first().click();
    const calendar = page.getByRole('dialog', { name: 'Choose a date' });
    await calendar.getByRole('button', { name: 'Next month' }).click();
    const now = new Date();
    const picked = new Date(now.getFullYear(), now.getMonth() + 1, 15);
    const monthName = picked.toLocaleString('en-US', { month: 'long' });
    await calendar.getByText(`${monthName} ${picked.getFullYear()}`).waitFor();
    await expectEnglish(page, 'event editor calendar');
    await calendar.getByRole('button', { name: `${picked.toLocaleString('en-US', { weekday: 'long' })}, ${monthName} 15, ${picked.getFullYear()}` }).click();
    await calendar.waitFor({ state: 'detached' });
    expect(await startDate.inputValue()).toBe(`${String(picked.getMonth() + 1).padStart(2, '0')}/15/${picked.getFullYear()}`);
    await expectEnglish(page, 'event editor');
    await page.keyboard.press('Escape');
    await page.getByRole('dialog').filter({ hasText: 'Close the window?' }).getByRole('button', { name: 'Close', exact: true }).click();
    await editor.waitFor({ state: 'detached' });

    await page.locator('.ChannelList').getByRole('link').first().click({ button: 'right' });
    await page.getByRole('menu').waitFor();
    await expectEnglish(page, 'channel context menu');
    await page.keyboard.press('Escape');

    await page.getByRole('button', { name: 'Emoji picker' }).click();
    await page.locator('.EmojiPicker').waitFor();
    await expectEnglish(page, 'emoji picker');
    await page.keyboard.press('Escape');

    await page.getByText('Server Settings').first().click();
    for (const [tab, ready] of [
      ['General', '.ServerGeneralSettings'],
      ['Join requests', '.JoinRequestsPanel, .SettingsState-empty'],
      ['Members and roles', '.DataTable, .SettingsState-empty'],
    ]) {
      await dialog().getByRole('tab', { name: tab }).click();
      await dialog().locator(ready).first().waitFor();
      await expectEnglish(page, `server settings ${tab}`);
    }
    const banList = dialog().getByRole('tab', { name: /^Ban list/ });
    if (await banList.isVisible()) {
      await banList.click();
      await expectEnglish(page, 'server settings ban list');
    }
    await dialog().getByRole('button', { name: 'Close' }).click();
  });
});
