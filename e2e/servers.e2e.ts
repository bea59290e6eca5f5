import { mkdtempSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, afterEach, beforeAll, describe, expect, test, type TestContext } from 'vitest';
import { DEMO_CHANNEL_PASSWORD, DEMO_CHANNELS, DEMO_SERVER_ID } from '../local-service/src/api/demoCommunity';
import { startLocalService, type LocalService } from '../local-service/src/service';
import { apiSessionToken } from './support/apiSession';
import { waitForSignedInArea } from './support/accountFlow';
import { reportOutputOnFailure } from './support/appWindow';
import { launchApp, type RunningApp } from './support/launchApp';
import { clickNotification, loggedNotifications, nextNotification } from './support/notifications';
import { launchSignedOut, serviceAddresses, signInSeeded, signOutAndStop } from './support/seededSignIn';

// Bob in the app, Alice over the REST API, one local-service between them.
const BOB_ID = '1000000000000000002';
const PAVEL_ID = '1000000000000000015';
const VORN = `/api/v1/servers/${DEMO_SERVER_ID}`;

/** Every file below a folder, as text. */
function filesUnder(folder: string): string[] {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? filesUnder(path) : [readFileSync(path, 'utf8')];
  });
}

describe('servers and channels', () => {
  let service: LocalService;
  let app: RunningApp;
  let aliceToken: string;
  const dataHome = mkdtempSync(join(tmpdir(), 'vorn-servers-'));
  const launch = () => launchApp({ ...serviceAddresses(service), env: { XDG_DATA_HOME: dataHome } });
  const path = () => app.page.evaluate(() => location.pathname);
  const channelLink = (name: RegExp) => app.page.locator('.ChannelList').getByRole('link', { name });
  const asAlice = async (method: string, apiPath: string, body?: unknown) => {
    const res = await fetch(`${service.apiUrl}${apiPath}`, {
      method,
      headers: { Authorization: `Bearer ${aliceToken}`, 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    expect(res.status, `${method} ${apiPath}`).toBeLessThan(300);
  };

  beforeAll(async () => {
    service = await startLocalService({ log: () => undefined });
    aliceToken = await apiSessionToken(service, 'alice@vorn.example');
    app = await launchSignedOut(service, { env: { XDG_DATA_HOME: dataHome } });
  });
  afterEach((context: TestContext) => reportOutputOnFailure(context, app));
  afterAll(async () => {
    await signOutAndStop(app);
    await service?.close();
  });

  test('Bob signs in, sees his server in the rail and lands on its first channel', async () => {
    await signInSeeded(app.page, 'bob@vorn.example');
    await app.page.getByRole('link', { name: 'Vorn' }).waitFor();
    await expect.poll(path).toBe(`/${DEMO_SERVER_ID}/${DEMO_CHANNELS.general}`);
    await app.page.screenshot({ path: 'artifacts/e2e/servers-landing.png' });
  });

  test("the channel list's server settings open for a member who handles no join requests", async () => {
    await app.page.locator('.ChannelList').getByRole('button', { name: 'Настройки сервера' }).click();
    const settings = app.page.getByRole('dialog').filter({ hasText: 'Настройки сервера' });
    await settings.getByRole('tab', { name: 'Основные' }).waitFor();
    expect(await settings.getByRole('tab', { name: /Заявки на вступление/ }).count()).toBe(0);
    await app.page.keyboard.press('Escape');
    await settings.waitFor({ state: 'detached' });
  });

  test('a locked channel asks for its password, refuses a wrong one and opens with the right one', async () => {
    await channelLink(/^штаб/).click();
    const dialog = app.page.getByRole('dialog').filter({ hasText: 'Канал «штаб»' });
    await dialog.waitFor();
    await dialog.locator('input[type="password"]').fill('not-the-password');
    await dialog.getByRole('button', { name: 'Войти' }).click();
    await expect.poll(() => dialog.textContent()).toContain('Неверный пароль');
    await dialog.locator('input[type="password"]').fill(DEMO_CHANNEL_PASSWORD);
    await dialog.getByRole('button', { name: 'Войти' }).click();
    await dialog.waitFor({ state: 'hidden' });
    await app.page.locator('.ChannelHeader', { hasText: 'штаб' }).waitFor();
    await app.page.getByTestId('channel-feed').waitFor();
  });

  test('the 18+ channel shows its notice', async () => {
    await channelLink(/^курилка 18\+/).click();
    await app.page.getByText('Раздел 18+').waitFor();
    expect(await app.page.getByRole('dialog').count()).toBe(0);
  });

  test('a restart returns Bob to the room he had open, asking the service for each thing once on the way', async () => {
    await channelLink(/^lounge/).click();
    const remembered = `${DEMO_CHANNELS.general}/${DEMO_CHANNELS.lounge}`;
    await expect.poll(() => filesUnder(dataHome).some((text) => text.includes(remembered))).toBe(true);
    await app.stop();
    await fetch(`${service.apiUrl}/__test/requests`, { method: 'DELETE' });
    app = await launch();
    await waitForSignedInArea(app.page);
    await expect.poll(path).toBe(`/${DEMO_SERVER_ID}/${remembered}`);

    // The start goes from "/" through the server to the room: what its loaders ask for is asked once.
    const asked = async () => {
      const { requests } = (await (await fetch(`${service.apiUrl}/__test/requests?method=GET`)).json()) as { requests: { path: string }[] };
      const count = (wanted: string) => requests.filter(({ path }) => path.split('?')[0] === wanted).length;
      return {
        me: count('/api/users/@me'),
        servers: count('/api/users/@me/servers'),
        channels: count(`${VORN}/channels`),
        blocks: count('/api/users/@me/blocks'),
        notificationSettings: count('/api/v1/notifications/settings'),
      };
    };
    const once = { me: 1, servers: 1, channels: 1, blocks: 1, notificationSettings: 1 };
    await expect.poll(async () => Object.values(await asked()).every((times) => times > 0)).toBe(true);
    expect(await asked()).toEqual(once);
  });

  test("Alice's changes to members reach Bob's member list without a reload", async () => {
    await app.page.locator('[data-mobile-right-toggle] button').click();
    await app.page.getByRole('button', { name: /Участники/ }).click();
    const bobRow = app.page.locator(`.ServerMemberRow[data-member-id="${BOB_ID}"]`);
    await bobRow.waitFor();
    expect(await bobRow.textContent()).not.toContain('Модератор');
    await asAlice('PATCH', `${VORN}/members/${BOB_ID}/role`, { role: 3 });
    await asAlice('PATCH', `${VORN}/members/${PAVEL_ID}/tag`, { tag: 'Чемпион' });
    await expect.poll(() => bobRow.textContent()).toContain('Модератор');
    await expect.poll(() => app.page.locator(`.ServerMemberRow[data-member-id="${PAVEL_ID}"]`).textContent()).toContain('Чемпион');
    await app.page.screenshot({ path: 'artifacts/e2e/servers-members.png' });
  });

  test('a server-event notification opens the events screen of the open server, also while the right panel is hidden', async () => {
    const page = app.page;
    const toggle = page.locator('[data-mobile-right-toggle] button');
    const eventsScreen = page.locator('.RightPanel .ScreenHeader', { hasText: 'События' });
    const startsAt = Date.now() + 86_400_000;
    const clickNotificationOfNewEvent = async (name: string) => {
      const seen = loggedNotifications().length;
      await asAlice('POST', `${VORN}/events`, { name, description: '', starts_at: startsAt, ends_at: startsAt + 3_600_000 });
      await clickNotification((await nextNotification(seen, 'Новое событие · Vorn')).id);
    };
    const channelPath = await path();

    if ((await toggle.getAttribute('aria-pressed')) === 'true') await toggle.click();
    await page.locator('.RightPanel').waitFor({ state: 'detached' });
    await clickNotificationOfNewEvent('Турнир');
    await eventsScreen.waitFor();
    await page.locator('.RightPanel', { hasText: 'Турнир' }).waitFor();

    await page.locator('.RightPanel .ScreenHeader-back').click();
    await eventsScreen.waitFor({ state: 'detached' });
    await clickNotificationOfNewEvent('Финал');
    await eventsScreen.waitFor();
    await page.locator('.RightPanel', { hasText: 'Финал' }).waitFor();
    expect(await path()).toBe(channelPath);
  });

  test("the server panel links to the server's page and offers an admin a cover for a server without one", async () => {
    const page = app.page;
    const panel = page.locator('.ServerPanel');
    await page.locator('.RightPanel .ScreenHeader-back').click();
    await panel.waitFor();
    const channelPath = await path();

    await asAlice('PATCH', VORN, { cover: '' });
    await asAlice('PATCH', `${VORN}/members/${BOB_ID}/role`, { role: 2 });
    await panel.getByRole('link', { name: 'На страницу сервера' }).click();
    await expect.poll(path).toBe(`/servers/${DEMO_SERVER_ID}`);
    await page.goBack();
    await expect.poll(path).toBe(channelPath);

    // Back on the server, the panel reads the server again: Bob now manages it, and it has no cover.
    await panel.getByRole('button', { name: 'Добавить обложку' }).click();
    const settings = page.getByRole('dialog').filter({ hasText: 'Настройки сервера' });
    await settings.waitFor();
    await page.keyboard.press('Escape');
    await settings.waitFor({ state: 'detached' });
  });

  test("a renamed server shows after the reconnection's reload; removal takes Bob home and out of the rail", async () => {
    await asAlice('PATCH', VORN, { name: 'Vorn Prime' });
    const dropped = await fetch(`${service.apiUrl}/__test/realtime/drop`, { method: 'POST', body: JSON.stringify({ user_id: BOB_ID }) });
    expect((await dropped.json()).dropped).toBeGreaterThan(0);
    await app.page.getByRole('link', { name: 'Vorn Prime' }).waitFor();

    await asAlice('DELETE', `${VORN}/members/${BOB_ID}`);
    await expect.poll(path).toBe('/home');
    await app.page.getByRole('link', { name: 'Vorn Prime' }).waitFor({ state: 'detached' });
  });
});
