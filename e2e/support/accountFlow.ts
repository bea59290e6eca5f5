import type { Page } from 'playwright-core';
import type { LocalService } from '../../local-service/src/service';
import { waitFor } from './waitFor';

// A user's way through the account screens, by the fields and buttons they see.

export interface Account {
  email: string;
  password: string;
  displayName: string;
}

/** The newest code local-service has mailed to the address, once it is another than `previous`. */
export function mailedCode(service: LocalService, email: string, kind: 'verification' | 'recovery', previous?: string): Promise<string> {
  return waitFor(`the ${kind} code for ${email}`, async () => {
    const reply = await fetch(`${service.authUrl}/__test/codes?${new URLSearchParams({ email, kind })}`);
    if (reply.status !== 200) return undefined;
    const { code } = (await reply.json()) as { code: string };
    return code !== previous && code;
  });
}

export const field = (page: Page, name: string) => page.locator(`input[name="${name}"]`);

/** Types a code into the one-digit cells, from the first. */
export async function enterCode(page: Page, code: string): Promise<void> {
  await page.locator('.CodeInput input').first().click();
  await page.keyboard.type(code);
}

export async function waitForSignedInArea(page: Page): Promise<void> {
  await page.getByTestId('current-user-card').waitFor({ state: 'visible' });
}

export async function waitForSignInPage(page: Page): Promise<void> {
  await page.getByTestId('login-form').waitFor({ state: 'visible' });
}

/** From the sign-in page: credentials, profile and consents, then the mailed code. */
export async function register(page: Page, service: LocalService, account: Account): Promise<void> {
  await page.getByRole('link', { name: 'Зарегистрируйтесь' }).click();
  await field(page, 'email').fill(account.email);
  await field(page, 'password').fill(account.password);
  await field(page, 'passwordRepeat').fill(account.password);
  await page.getByRole('button', { name: 'Далее' }).click();

  await field(page, 'display_name').fill(account.displayName);
  await field(page, 'birthday').fill('1999-04-12');
  await field(page, 'consentPrivacy').check({ force: true });
  await field(page, 'consentTerms').check({ force: true });
  await page.getByRole('button', { name: 'Зарегистрироваться' }).click();

  await enterCode(page, await mailedCode(service, account.email, 'verification'));
}

/** Right after `register`: through the sound check, keeping its settings, and past the first server. */
export async function finishRegistration(page: Page): Promise<void> {
  await page.getByTestId('sound-check').waitFor({ state: 'visible' });
  await page.getByRole('button', { name: 'Далее' }).click();
  await page.getByRole('heading', { name: 'Вход на сервер' }).waitFor({ state: 'visible' });
  await page.getByRole('button', { name: 'Пропустить' }).click();
}

export async function signIn(page: Page, email: string, password: string): Promise<void> {
  await field(page, 'email').fill(email);
  await field(page, 'password').fill(password);
  await page.getByRole('button', { name: 'Войти' }).click();
}

/** Opens the general settings from the user's card. */
export async function openSettings(page: Page): Promise<void> {
  await page.getByTestId('current-user-card').getByRole('button', { name: 'Настройки' }).click();
  await page.getByTestId('profile-settings').waitFor({ state: 'visible' });
}

export async function signOut(page: Page): Promise<void> {
  await openSettings(page);
  await page.getByTestId('sign-out').click();
  await page.getByRole('dialog').filter({ hasText: 'Выйти из аккаунта?' }).getByRole('button', { name: 'Выйти' }).click();
  await waitForSignInPage(page);
}

/** From the sign-in page: the mailed code, then a new password; ends on the sign-in page. */
export async function recoverPassword(page: Page, service: LocalService, email: string, newPassword: string): Promise<void> {
  await page.getByRole('link', { name: 'Забыли пароль?' }).click();
  const form = page.getByTestId('recovery-email-form');
  await form.locator('input[name="email"]').fill(email);
  await form.getByRole('button', { name: 'Отправить' }).click();
  await page.getByTestId('recovery-code-form').waitFor({ state: 'visible' });
  await enterCode(page, await mailedCode(service, email, 'recovery'));
  const passwords = page.getByTestId('recovery-password-form');
  await passwords.locator('input[name="password"]').fill(newPassword);
  await passwords.locator('input[name="passwordRepeat"]').fill(newPassword);
  await passwords.getByRole('button', { name: 'Сохранить' }).click();
}

export async function changePassword(page: Page, current: string, next: string): Promise<void> {
  await openSettings(page);
  await page.getByTestId('change-password-open').click();
  const form = page.getByTestId('change-password-form');
  await form.locator('input[name="current"]').fill(current);
  await form.locator('input[name="next"]').fill(next);
  await form.locator('input[name="repeat"]').fill(next);
  await form.getByRole('button', { name: 'Сохранить' }).click();
  await form.waitFor({ state: 'detached' });
  await page.keyboard.press('Escape');
}
