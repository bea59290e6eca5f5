import { beforeAll, describe, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { DEMO_CHANNELS, DEMO_SERVER_ID } from '../local-service/src/api/demoCommunity';
import type { RunningApp } from './support/launchApp';
import { invokeForValue } from './support/pageBridge';
import { twoPeople } from './support/twoPeople';

// Alice owns the demo server and runs it from her window; Bob, in a second instance on a
// desktop bus of his own, sees what she does, until she bans him.
const VORN = `/api/v1/servers/${DEMO_SERVER_ID}`;
const LOCKED_PASSWORD = 'только-свои-42';

describe('running a community', () => {
  const people = twoPeople({ signedIn: true, whenSignedIn: (app) => app.page.locator('.ChannelHeader').waitFor() });
  let alice: RunningApp;
  let bob: RunningApp;

  const path = (page: Page) => page.evaluate(() => location.pathname);
  const channelLink = (page: Page, name: RegExp) => page.locator('.ChannelList').getByRole('link', { name });
  const dialog = (page: Page, title: string) => page.getByRole('dialog').filter({ hasText: title });
  /** A REST call from inside a window, as that person. */
  const fromWindow = async (page: Page, method: string, apiPath: string) =>
    (await invokeForValue<{ status: number; body: string }>(page, 'api_fetch', { req: { method, path: apiPath, body: method === 'GET' ? null : '{}' } })).status;
  const openServerPanel = async (page: Page) => {
    const eventsRow = page.locator('.RightPanel .SettingsRow', { hasText: 'События' });
    if (!(await eventsRow.isVisible())) await page.locator('[data-mobile-right-toggle] button').click();
    await eventsRow.waitFor();
    return eventsRow;
  };

  beforeAll(() => {
    ({ alice, bob } = people);
  });

  test('Alice creates a text channel and a password-locked one; Bob sees both and the locked one asks for its password', async () => {
    const create = async (name: string, fill: (form: ReturnType<typeof dialog>) => Promise<void>) => {
      await alice.page.getByRole('button', { name: 'Создать канал' }).click();
      const form = dialog(alice.page, 'Название и иконка');
      await form.locator('input[name="name"]').fill(name);
      await fill(form);
      await form.getByRole('button', { name: 'Создать', exact: true }).click();
      await form.waitFor({ state: 'detached' });
      await alice.page.locator('.ChannelHeader', { hasText: name }).waitFor();
    };
    await create('  объявления-клуба ', async (form) => {
      await form.locator('.SelectFrame-trigger', { hasText: 'Голос + текст' }).click();
      await alice.page.getByRole('option', { name: 'Только текст' }).click();
    });
    await create('тайная', async (form) => {
      await form.locator('.ChannelForm-switch .CheckToggle').click();
      await form.getByRole('button', { name: 'Создать', exact: true }).click();
      await form.getByText('Установите пароль').waitFor();
      await form.locator('input[name="password"]').fill(LOCKED_PASSWORD);
    });
    await alice.page.screenshot({ path: 'artifacts/e2e/community-admin-channels.png' });

    // Bob's open list follows the server's channel news, without a reload.
    await channelLink(bob.page, /^объявления-клуба/).waitFor();
    await channelLink(bob.page, /^тайная/).click();
    const unlock = dialog(bob.page, 'Канал «тайная»');
    await unlock.waitFor();
    await unlock.locator('input[type="password"]').fill(LOCKED_PASSWORD);
    await unlock.getByRole('button', { name: 'Войти' }).click();
    await unlock.waitFor({ state: 'hidden' });
    await bob.page.locator('.ChannelHeader', { hasText: 'тайная' }).waitFor();
  });

  test("channel and room rows: the invite button on hover, and menus that create, rename and delete a room", async () => {
    const page = alice.page;
    const line = (name: RegExp) => channelLink(page, name).locator('xpath=..');
    const menuItem = (name: string) => page.getByRole('menuitem', { name });

    // An announcement channel has no invite button and no room to create.
    const announcements = line(/^объявления-клуба/);
    await announcements.hover();
    expect(await announcements.getByRole('button', { name: 'Пригласить на звонок' }).count()).toBe(0);
    await announcements.click({ button: 'right' });
    await menuItem('Настройки канала').waitFor();
    expect(await menuItem('Создать комнату').count()).toBe(0);
    await page.keyboard.press('Escape');

    const locked = line(/^тайная/);
    await locked.hover();
    const invite = locked.getByRole('button', { name: 'Пригласить на звонок' });
    await expect.poll(() => invite.getAttribute('data-visible')).not.toBeNull();
    await invite.click();
    await page.locator('.Toast', { hasText: 'пригласить пользователя на звонок' }).waitFor();

    await locked.click({ button: 'right' });
    await menuItem('Создать комнату').click();
    const create = dialog(page, 'Создать комнату');
    await create.getByLabel('Название комнаты').fill('кулуары');
    await create.getByRole('button', { name: 'Создать комнату' }).click();
    await create.waitFor({ state: 'detached' });
    const room = page.locator('.RoomList').getByRole('link', { name: 'кулуары' });
    await room.waitFor();

    // The keyboard's menu key opens the room's menu on the focused row.
    await room.focus();
    await page.keyboard.press('ContextMenu');
    await menuItem('Настройки комнаты').click();
    const settings = dialog(page, 'Настройки комнаты');
    await settings.getByLabel('Название комнаты').fill('кулуары-2');
    await settings.getByRole('button', { name: 'Сохранить' }).click();
    await settings.waitFor({ state: 'detached' });
    const renamed = page.locator('.RoomList').getByRole('link', { name: 'кулуары-2' });
    await renamed.waitFor();

    await renamed.click({ button: 'right' });
    await menuItem('Удалить комнату').click();
    await page.getByRole('dialog').getByRole('button', { name: 'Удалить', exact: true }).click();
    await renamed.waitFor({ state: 'detached' });
  });

  test("Alice renames and deletes the channel Bob has open: his list follows, and he is taken to the server's first channel with a notice", async () => {
    const page = alice.page;
    await channelLink(page, /^объявления-клуба/).click({ button: 'right' });
    await page.getByRole('menuitem', { name: 'Настройки канала' }).click();
    const settings = dialog(page, 'Настройки канала');
    await settings.locator('input[name="name"]').fill('новости-клуба');
    await settings.getByRole('button', { name: 'Сохранить' }).click();
    await settings.waitFor({ state: 'detached' });

    const renamed = channelLink(bob.page, /^новости-клуба/);
    await renamed.click();
    await bob.page.locator('.ChannelHeader', { hasText: 'новости-клуба' }).waitFor();

    await channelLink(page, /^новости-клуба/).click({ button: 'right' });
    await page.getByRole('menuitem', { name: 'Удалить канал' }).click();
    await page.getByRole('dialog').getByRole('button', { name: 'Удалить', exact: true }).click();
    await bob.page.locator('.Toast', { hasText: 'Канал, который был открыт, удалён' }).waitFor();
    await expect.poll(() => path(bob.page)).toBe(`/${DEMO_SERVER_ID}/${DEMO_CHANNELS.general}`);
    await bob.page.locator('.ChannelHeader', { hasText: 'general' }).waitFor();
    expect(await renamed.count()).toBe(0);
  });

  test('Alice adds an event: it shows on her events screen and in both server panels', async () => {
    const eventsRow = await openServerPanel(alice.page);
    await eventsRow.click();
    await alice.page.getByRole('button', { name: 'Добавить событие' }).click();
    const form = dialog(alice.page, 'Новое событие');
    const tomorrow = new Date(Date.now() + 24 * 3600_000).toISOString().slice(0, 10);
    await form.locator('input[name="name"]').fill('Турнир по вечерам');
    await form.locator('input[name="startDate"]').fill(tomorrow);
    await form.locator('input[name="startTime"]').fill('19:00');
    await form.locator('input[name="endDate"]').fill(tomorrow);
    await form.locator('input[name="endTime"]').fill('19:03');
    await form.getByRole('button', { name: 'Создать событие' }).click();
    await form.getByText('Событие должно длиться не меньше 5 минут').waitFor();
    await form.locator('input[name="endTime"]').fill('21:00');
    await form.getByRole('button', { name: 'Создать событие' }).click();
    await form.waitFor({ state: 'detached' });
    const card = alice.page.locator('.ServerEventsPanel .ServerEventCard', { hasText: 'Турнир по вечерам' });
    await card.waitFor();
    expect(await card.getAttribute('data-highlighted')).not.toBeNull();
    await alice.page.screenshot({ path: 'artifacts/e2e/community-admin-events.png' });

    await alice.page.getByRole('button', { name: 'Назад' }).click();
    await alice.page.locator('.ServerPanel-events .ServerEventCard', { hasText: 'Турнир по вечерам' }).waitFor();
    await openServerPanel(bob.page);
    await bob.page.locator('.ServerPanel-events .ServerEventCard', { hasText: 'Турнир по вечерам' }).waitFor();
  });

  test('Alice makes Bob a moderator and bans him from the members tab: his window leaves the server and a rejoin is refused', async () => {
    const page = alice.page;
    await page.getByRole('button', { name: 'Настройки сервера' }).first().click();
    await page.getByRole('tab', { name: /Участники и роли/ }).click();
    const bobRow = page.getByRole('row').filter({ hasText: 'Bob' });
    await bobRow.click();
    const settings = dialog(page, 'Настройки участника');
    // The tag is edited in the dialog's header and reaches the table at once.
    await settings.getByRole('button', { name: 'добавить тег' }).click();
    await settings.getByRole('textbox', { name: 'Тег участника' }).fill('Правая рука');
    await settings.getByRole('textbox', { name: 'Тег участника' }).press('Enter');
    await settings.locator('.TagChip', { hasText: 'Правая рука' }).waitFor();
    await expect.poll(() => bobRow.textContent()).toContain('Правая рука');
    await settings.locator('.SelectFrame-trigger', { hasText: 'Пользователь' }).click();
    await page.getByRole('option', { name: /Модератор/ }).click();
    await settings.getByText('Область прав модератора').waitFor();
    await settings.getByRole('button', { name: 'Сохранить' }).click();
    await settings.waitFor({ state: 'detached' });
    await expect.poll(() => bobRow.textContent()).toContain('Модератор');
    await expect
      .poll(async () => JSON.parse((await invokeForValue<{ body: string }>(bob.page, 'api_fetch', { req: { method: 'GET', path: VORN } })).body).permissions)
      .not.toBe('0');

    await bobRow.getByRole('button', { name: 'Забанить' }).click();
    await dialog(page, 'Забанить пользователя?').getByRole('button', { name: 'Забанить' }).click();
    await page.getByText('Пользователь забанен').waitFor();
    await expect.poll(() => path(bob.page)).toBe('/home');
    await bob.page.getByRole('navigation', { name: 'Серверы' }).getByRole('link', { name: 'Vorn' }).waitFor({ state: 'detached' });
    expect(await fromWindow(bob.page, 'PUT', `/api/users/@me/servers/${DEMO_SERVER_ID}`)).toBe(403);

    await page.getByRole('tab', { name: /Бан-лист/ }).click();
    await page.getByRole('row').filter({ hasText: 'Bob' }).filter({ hasText: 'Модератор' }).waitFor();
    await page.screenshot({ path: 'artifacts/e2e/community-admin-bans.png' });
  });
});
