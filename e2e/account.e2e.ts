import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, afterEach, beforeAll, describe, expect, test, type TestContext } from 'vitest';
import { startLocalService, type LocalService } from '../local-service/src/service';
import {
  changePassword,
  field,
  finishRegistration,
  recoverPassword,
  register,
  signIn,
  signOut,
  waitForSignedInArea,
  waitForSignInPage,
  type Account,
} from './support/accountFlow';
import { reportOutputOnFailure } from './support/appWindow';
import { launchApp, type RunningApp } from './support/launchApp';
import { settledRect } from './support/settledRect';

// One account's life through the real screens, the real back end and keyring, and local-service.
describe('an account', () => {
  let service: LocalService;
  let app: RunningApp;
  const account: Account = { email: 'newcomer@vorn.example', password: 'Lantern-Orbit-47', displayName: 'newcomer' };
  // The same data folder for every start, as one installation has.
  const dataHome = mkdtempSync(join(tmpdir(), 'vorn-account-'));
  const launch = () => launchApp({ apiUrl: service.apiUrl, authUrl: service.authUrl, env: { XDG_DATA_HOME: dataHome } });

  beforeAll(async () => {
    service = await startLocalService({ log: () => undefined });
    app = await launch();
    await waitForSignInPage(app.page);
  });
  afterEach((context: TestContext) => reportOutputOnFailure(context, app));
  afterAll(async () => {
    await app?.stop();
    await service?.close();
  });

  test('meets each guest screen with its first field focused, and a password like its address is refused at once', async () => {
    const focusedField = () => app.page.evaluate(() => document.activeElement?.getAttribute('name'));
    await expect.poll(focusedField).toBe('email');
    await app.page.getByRole('link', { name: 'Зарегистрируйтесь' }).click();
    await expect.poll(focusedField).toBe('email');
    await field(app.page, 'email').fill(account.email);
    await field(app.page, 'password').fill(`${account.email}1`);
    await field(app.page, 'passwordRepeat').fill(`${account.email}1`);
    await app.page.getByRole('button', { name: 'Далее' }).click();
    await expect.poll(() => app.page.getByRole('alert').textContent()).toBe(
      'Пароль слишком похож на email: он не должен повторять адрес почты или большую его часть',
    );
    await app.page.getByRole('link', { name: 'Войдите' }).click();
    await waitForSignInPage(app.page);
  });

  test('is registered, verified by the mailed code, and lands in the signed-in area', async () => {
    await register(app.page, service, account);
    await app.page.getByTestId('sound-check').waitFor({ state: 'visible' });
    await app.page.screenshot({ path: 'artifacts/e2e/registration-sound-check.png' });
    await finishRegistration(app.page);
    await waitForSignedInArea(app.page);
    await expect.poll(() => app.page.getByTestId('current-user-card').textContent()).toContain(account.displayName);
  });

  test("shows the card's settings button with its whole focus ring inside the panel", async () => {
    const settings = app.page.getByTestId('current-user-card').getByRole('button', { name: 'Настройки' });
    // Reached by the keyboard, so the ring is drawn.
    await settings.focus();
    await app.page.keyboard.press('Shift+Tab');
    await app.page.keyboard.press('Tab');
    await expect.poll(() => settings.evaluate((button) => button.matches(':focus-visible'))).toBe(true);
    const reach = await settings.evaluate((button) => {
      const outline = getComputedStyle(button);
      return parseFloat(outline.outlineWidth) + parseFloat(outline.outlineOffset);
    });
    // Measured at rest: the panel's parts slide when they change.
    const box = await settledRect(settings);
    const panel = await settledRect(app.page.locator('.LeftPanel').filter({ has: settings }));
    const ring = { left: box.left - reach, right: box.right + reach, bottom: box.bottom + reach };
    const viewport = { bottom: await app.page.evaluate(() => window.innerHeight) };
    expect(ring.left).toBeGreaterThanOrEqual(panel.left);
    expect(ring.right).toBeLessThanOrEqual(panel.right);
    expect(ring.bottom).toBeLessThanOrEqual(Math.min(panel.bottom, viewport.bottom));
    await app.page.screenshot({ path: 'artifacts/e2e/account-user-card.png' });
  });

  test('signs out to the sign-in page and in again', async () => {
    await signOut(app.page);
    await signIn(app.page, account.email, account.password);
    await waitForSignedInArea(app.page);
  });

  test('is refused a wrong password with the mapped message', async () => {
    await signOut(app.page);
    await signIn(app.page, account.email, 'not-the-password');
    const notice = app.page.getByRole('dialog');
    await expect.poll(() => notice.textContent()).toContain('Неверный email или пароль');
    await notice.getByRole('button', { name: 'Понятно' }).click();
    expect(await app.page.getByTestId('login-form').isVisible()).toBe(true);
  });

  test('recovers its password by the mailed code and signs in with the new one', async () => {
    const recovered = 'Harbor-Violet-93';
    await recoverPassword(app.page, service, account.email, recovered);
    const notice = app.page.getByRole('dialog');
    await expect.poll(() => notice.textContent()).toContain('Пароль изменён');
    await notice.getByRole('button', { name: 'Понятно' }).click();
    await signIn(app.page, account.email, recovered);
    await waitForSignedInArea(app.page);
    account.password = recovered;
  });

  test('changes its password in the settings, and the new one signs in', async () => {
    const changed = 'Meadow-Quartz-58';
    await changePassword(app.page, account.password, changed);
    account.password = changed;
    await signOut(app.page);
    await signIn(app.page, account.email, account.password);
    await waitForSignedInArea(app.page);
  });

  test('stays signed in after the program starts again, by the token in the keyring', async () => {
    await app.stop();
    app = await launch();
    await waitForSignedInArea(app.page);
    expect(await app.page.getByTestId('login-form').count()).toBe(0);
  });
});
