import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, afterEach, beforeAll, describe, expect, test, type TestContext } from 'vitest';
import { DEMO_CHANNELS, DEMO_SERVER_ID } from '../local-service/src/api/demoCommunity';
import { BOB_HISTORY_LAST_READ } from '../local-service/src/api/demoHistory';
import { DEFAULT_SEED_PASSWORD } from '../local-service/src/config';
import { startLocalService, type LocalService } from '../local-service/src/service';
import { palettes, PALETTE_KEYS, themeVariable } from '../web/shell/theme/palettes';
import { apiSessionToken } from './support/apiSession';
import { signIn, waitForSignedInArea, waitForSignInPage } from './support/accountFlow';
import { reportOutputOnFailure } from './support/appWindow';
import { launchApp, type RunningApp } from './support/launchApp';
import { invokeForValue } from './support/pageBridge';

// Bob reads the seeded history channel in the app; Alice writes to it over the REST API.
const FIRST_UNREAD = String(BigInt(BOB_HISTORY_LAST_READ) + 1n);
const HISTORY_MESSAGES = `/api/v1/channels/${DEMO_CHANNELS.history}/messages`;

describe('the channel feed', () => {
  let service: LocalService;
  let app: RunningApp;
  let aliceToken: string;
  const dataHome = mkdtempSync(join(tmpdir(), 'vorn-feed-'));
  const feed = () => app.page.getByTestId('channel-feed');
  const scroller = () => feed().locator('[data-virtuoso-scroller="true"]');

  /** Whether an element lies within the feed's visible area. */
  const inView = (selector: string) =>
    app.page.evaluate((selector) => {
      const element = document.querySelector(selector);
      const area = document.querySelector('[data-virtuoso-scroller="true"]');
      if (!element || !area) return false;
      const box = element.getBoundingClientRect();
      const view = area.getBoundingClientRect();
      return box.bottom > view.top && box.top < view.bottom;
    }, selector);

  const screenshot = async (name: string) => {
    for (const theme of ['dark', 'light'] as const) {
      const palette = palettes[theme];
      await app.page.evaluate(
        ({ entries, theme }) => {
          for (const [name, value] of entries) document.documentElement.style.setProperty(name, value);
          document.documentElement.style.setProperty('color-scheme', theme);
        },
        { entries: PALETTE_KEYS.map((key) => [themeVariable(key), palette[key]] as const), theme },
      );
      await app.page.evaluate(() => new Promise((painted) => requestAnimationFrame(() => requestAnimationFrame(painted))));
      await app.page.screenshot({ path: `artifacts/e2e/channel-feed-${name}-${theme}.png` });
    }
  };

  beforeAll(async () => {
    service = await startLocalService({ log: () => undefined });
    aliceToken = await apiSessionToken(service, 'alice@vorn.example');
    app = await launchApp({ apiUrl: service.apiUrl, authUrl: service.authUrl, realtimeUrl: service.realtimeUrl, env: { XDG_DATA_HOME: dataHome } });
    // The keyring's one entry is shared with other runs of the app.
    await invokeForValue(app.page, 'logout').catch(() => undefined);
    await app.page.reload();
    await waitForSignInPage(app.page);
  });
  afterEach((context: TestContext) => reportOutputOnFailure(context, app));
  afterAll(async () => {
    if (app) await invokeForValue(app.page, 'logout').catch(() => undefined);
    await app?.stop();
    await service?.close();
  });

  test('Bob opens the history channel at his first unread message under the unread divider', async () => {
    await signIn(app.page, 'bob@vorn.example', DEFAULT_SEED_PASSWORD);
    await waitForSignedInArea(app.page);
    await app.page.locator('.ChannelList').getByRole('link', { name: /^history/ }).click();
    await expect.poll(() => app.page.evaluate(() => location.pathname)).toBe(`/${DEMO_SERVER_ID}/${DEMO_CHANNELS.history}`);
    const divider = feed().getByTestId('unread-divider');
    await divider.waitFor();
    expect(await divider.textContent()).toBe('Новые сообщения');
    await expect.poll(() => inView(`[data-message-id="${FIRST_UNREAD}"]`)).toBe(true);
    await expect.poll(() => inView('[data-testid="unread-divider"]')).toBe(true);
    await screenshot('unread');
  });

  test('scrolling up pages older messages down to the start of the history', async () => {
    const oldest = '[data-message-id="900000000000000001"]';
    for (let step = 0; step < 200 && !(await inView(oldest)); step++) {
      await scroller().hover();
      await app.page.mouse.wheel(0, -2_000);
      await app.page.evaluate(() => new Promise((frame) => requestAnimationFrame(frame)));
    }
    // The list's header stands above the oldest message once no older page is left.
    await expect.poll(() => inView('.FeedEdge-historyEnd')).toBe(true);
    expect(await feed().locator('.FeedEdge-historyEnd').textContent()).toBe('Начало истории сообщений');
    await screenshot('history-start');
  });

  test('a message Alice sends appears live at the end of the feed', async () => {
    // Down to the newest messages first, paging newer ones in.
    for (let step = 0; step < 200; step++) {
      await scroller().hover();
      await app.page.mouse.wheel(0, 4_000);
      const end = await scroller().evaluate((element) => element.scrollHeight - element.scrollTop - element.clientHeight < 4);
      await app.page.evaluate(() => new Promise((frame) => requestAnimationFrame(frame)));
      if (end && (await feed().locator('[data-message-id="900000000000000320"]').count()) > 0) break;
    }
    await feed().locator('[data-message-id="900000000000000320"]').waitFor();
    const res = await fetch(`${service.apiUrl}${HISTORY_MESSAGES}`, {
      method: 'POST',
      headers: { Authorization: `Bearer ${aliceToken}`, 'Content-Type': 'application/json' },
      body: JSON.stringify({ content: 'Привет из ленты, Боб', nonce: 'feed-e2e-1' }),
    });
    expect(res.status).toBe(200);
    const { message_id: id } = await res.json();
    const sent = feed().locator(`[data-message-id="${id}"]`);
    await sent.waitFor();
    expect(await sent.textContent()).toContain('Привет из ленты, Боб');
    await expect.poll(() => inView(`[data-message-id="${id}"]`)).toBe(true);
    await screenshot('live');
  });

  test('Bob writes two lines and sends them with Enter; the service has the message', async () => {
    const editor = app.page.getByRole('textbox', { name: 'Введите сообщение' });
    await editor.click();
    await app.page.keyboard.type('Первая строка');
    await app.page.keyboard.press('Shift+Enter');
    await app.page.keyboard.type('и вторая');
    await app.page.keyboard.press('Enter');
    await expect.poll(() => editor.textContent()).toBe('');
    const res = await fetch(`${service.apiUrl}${HISTORY_MESSAGES}?limit=1`, { headers: { Authorization: `Bearer ${aliceToken}` } });
    const [newest] = (await res.json()).messages;
    expect(newest.content).toBe('Первая строка\nи вторая');
    const sent = feed().locator(`[data-message-id="${newest.id}"]`);
    await sent.waitFor();
    expect(await sent.innerText()).toBe('Первая строка\nи вторая');
    await expect.poll(() => inView(`[data-message-id="${newest.id}"]`)).toBe(true);
    await screenshot('sent');
  });

  test('an emoji chosen in the picker goes in at the caret and is sent with the text', async () => {
    const editor = app.page.getByRole('textbox', { name: 'Введите сообщение' });
    await editor.click();
    await app.page.keyboard.type('Ура');
    await app.page.getByRole('button', { name: 'Emoji picker' }).click();
    const choice = app.page.locator('button[data-emoji]:not([data-variants])').first();
    await choice.waitFor();
    await choice.click();
    await expect.poll(() => app.page.locator('button[data-emoji]').count()).toBe(0);
    expect((await editor.textContent())?.startsWith('Ура ')).toBe(true);
    await editor.press('Enter');
    await expect.poll(() => editor.textContent()).toBe('');
    const res = await fetch(`${service.apiUrl}${HISTORY_MESSAGES}?limit=1`, { headers: { Authorization: `Bearer ${aliceToken}` } });
    const [newest] = (await res.json()).messages;
    expect(newest.content).toMatch(/^Ура \S/u);
  });
});
