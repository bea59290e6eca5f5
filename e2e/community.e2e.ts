import { beforeAll, describe, expect, test } from 'vitest';
import { solidPng } from '../local-service/src/attachments/solidPng';
import { DEFAULT_SEED_PASSWORD } from '../local-service/src/config';
import type { LocalService } from '../local-service/src/service';
import { field, passSoundCheck, register, signIn, waitForSignedInArea, waitForSignInPage } from './support/accountFlow';
import type { RunningApp } from './support/launchApp';
import { invokeForValue } from './support/pageBridge';
import { twoPeople } from './support/twoPeople';

// A new user registers and creates a private server in the registration's last step; Bob, in
// a second instance, finds it in the catalogue by its game, applies, and is let in by the owner.
const SERVER_NAME = 'Клуб стратегов';
const picture = (name: string, colour: readonly [number, number, number]) => ({ name, mimeType: 'image/png', buffer: solidPng(240, 160, colour) });

describe('creating, finding and joining a community', () => {
  // The owner is a new person in the first instance, the one on the desktop's own bus.
  const people = twoPeople();
  let service: LocalService;
  let owner: RunningApp;
  let bob: RunningApp;
  let serverId = '';
  const account = { email: `owner-${Date.now()}@vorn.example`, password: 'a long enough password 42', displayName: 'Owner' };

  const pathOf = (app: RunningApp) => app.page.evaluate(() => location.pathname);
  /** A picture shown from the object store has loaded. */
  const loaded = (app: RunningApp, selector: string) =>
    app.page.locator(selector).first().evaluate((img: HTMLImageElement) => img.complete && img.naturalWidth > 0 && img.src);

  beforeAll(() => {
    ({ service, alice: owner, bob } = people);
  });

  test('a new user registers and, in the last step, creates a private server with an icon, a cover and a game', async () => {
    const page = owner.page;
    await register(page, service, account);
    await passSoundCheck(page);
    await page.getByRole('button', { name: 'Создать сервер' }).click();

    await field(page, 'name').fill(SERVER_NAME);
    await page.locator('.ServerAvatarField input[type="file"]').setInputFiles(picture('icon.png', [220, 60, 30]));
    await page.getByRole('dialog').filter({ hasText: 'Редактирование аватара' }).getByRole('button', { name: 'Сохранить' }).click();
    await expect.poll(() => page.locator('.ServerAvatarField-preview').evaluate((preview) => getComputedStyle(preview).backgroundImage)).toMatch(/^url\("data:image/);
    await page.locator('.CoverPicker input[type="file"]').setInputFiles(picture('cover.png', [40, 90, 200]));
    await page.getByRole('dialog').getByRole('button', { name: 'Сохранить' }).click();
    await page.locator('.CoverPicker[data-has-cover]').waitFor();
    await page.getByRole('button', { name: 'На сервере играют в:' }).click();
    await page.getByRole('option', { name: 'Minecraft' }).click();
    await page.keyboard.press('Escape');
    await page.getByRole('listbox').waitFor({ state: 'hidden' });
    await page.locator('.ServerPrivateField .CheckToggle').click();
    await expect.poll(() => page.getByRole('switch', { name: 'Приватный сервер' }).isChecked()).toBe(true);
    await page.getByRole('button', { name: 'Создать', exact: true }).click();

    await waitForSignedInArea(page);
    await page.getByRole('link', { name: SERVER_NAME }).waitFor();
    serverId = (await pathOf(owner)).split('/')[1];
    await expect.poll(() => pathOf(owner)).toMatch(new RegExp(`^/${serverId}/\\d+$`));
    const stored = await invokeForValue<{ body: string }>(page, 'api_fetch', { req: { method: 'GET', path: `/api/v1/servers/${serverId}` } });
    expect(JSON.parse(stored.body)).toMatchObject({ name: SERVER_NAME, visibility: 2, tags: ['minecraft'], icon: expect.stringMatching(/.+/), cover: expect.stringMatching(/.+/) });
    // Both pictures come back from the object store.
    await page.locator('.RightPanelToggle button[aria-pressed="false"]').click();
    await expect.poll(() => loaded(owner, '.ServerPanel-cover img')).toContain(`/covers/${serverId}/`);
    await expect
      .poll(() => page.getByRole('link', { name: SERVER_NAME }).locator('[style*="/icons/"]').count())
      .toBeGreaterThan(0);
    await page.screenshot({ path: 'artifacts/e2e/community-created.png' });
  });

  test('Bob finds the server by its game, applies, is approved by the owner and lands in it', async () => {
    await waitForSignInPage(bob.page);
    await signIn(bob.page, 'bob@vorn.example', DEFAULT_SEED_PASSWORD);
    await waitForSignedInArea(bob.page);
    await bob.page.getByRole('link', { name: 'Главная' }).click();
    await bob.page.getByRole('tab', { name: 'Minecraft' }).click();
    await expect.poll(() => bob.page.evaluate(() => location.search)).toBe('?tag=minecraft');
    const card = bob.page.locator('.ServerCard', { hasText: SERVER_NAME });
    await card.getByRole('button', { name: 'Подать заявку' }).click();
    const applied = bob.page.getByRole('dialog').filter({ hasText: 'Заявка отправлена' });
    await applied.getByRole('button', { name: 'Понятно' }).click();
    await applied.waitFor({ state: 'hidden' });
    await card.getByRole('button', { name: 'Отменить заявку' }).waitFor();
    await bob.page.screenshot({ path: 'artifacts/e2e/community-applied.png' });

    await owner.page.locator('.ServerPanel').getByRole('button', { name: 'Настройки сервера' }).click();
    await owner.page.getByRole('tab', { name: /Заявки на вступление/ }).click();
    await owner.page.getByRole('row').filter({ hasText: 'Bob' }).getByRole('button', { name: 'Принять заявку' }).click();
    await owner.page.getByText('Заявка принята').waitFor();
    await owner.page.getByText('Заявок на вступление на сервер нет.').waitFor();
    await owner.page.screenshot({ path: 'artifacts/e2e/community-approved.png' });

    // The decision reaches Bob's window through her personal stream: the server joins her rail.
    await bob.page.getByRole('link', { name: SERVER_NAME }).click();
    await expect.poll(() => pathOf(bob)).toMatch(new RegExp(`^/${serverId}/\\d+$`));
    await bob.page.locator('.ChannelList').getByRole('link', { name: /general/ }).waitFor();
  });

  test('the owner renames the server and makes it public from the general tab, each change saved at once', async () => {
    const page = owner.page;
    const settings = page.getByRole('dialog').filter({ hasText: 'Настройки сервера' });
    await settings.getByRole('tab', { name: 'Основные' }).click();
    const name = settings.locator('input[placeholder="Название сервера"]');
    await expect.poll(() => name.inputValue()).toBe(SERVER_NAME);
    await name.fill('  Клуб тактиков ');
    await name.press('Tab');
    await page.getByRole('link', { name: 'Клуб тактиков' }).waitFor();

    await settings.locator('.ServerPrivateField .CheckToggle').click();
    await page.getByRole('dialog').filter({ hasText: 'Сделать сервер публичным?' }).getByRole('button', { name: 'Да, сделать' }).click();
    const visibility = async () => {
      const reply = await invokeForValue<{ body: string }>(page, 'api_fetch', { req: { method: 'GET', path: `/api/v1/servers/${serverId}` } });
      return (JSON.parse(reply.body) as { visibility: number; name: string }).visibility;
    };
    await expect.poll(visibility).toBe(1);
    await expect.poll(() => settings.getByRole('switch', { name: 'Приватный сервер' }).isChecked()).toBe(false);
    await page.screenshot({ path: 'artifacts/e2e/community-general-tab.png' });
  });
});
