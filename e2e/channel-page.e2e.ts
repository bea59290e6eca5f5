import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, describe, expect, test, type TestContext } from 'vitest';
import { DEMO_CHANNELS, DEMO_SERVER_ID } from '../local-service/src/api/demoCommunity';
import { BOB_HISTORY_LAST_READ } from '../local-service/src/api/demoHistory';
import { startLocalService, type LocalService } from '../local-service/src/service';
import { apiSessionToken } from './support/apiSession';
import { reportOutputOnFailure } from './support/appWindow';
import { callButtonOf } from './support/callMedia';
import { launchApp, type RunningApp } from './support/launchApp';
import { fakeMicrophoneFlags, speechWav } from './support/mediaNamespace';
import { mediaTestsRunHere } from './support/mediaTestsRunHere';
import { invokeForValue } from './support/pageBridge';
import { serviceAddresses, signInSeeded, signOutAndStop } from './support/seededSignIn';
import { json } from './support/serviceCalls';
import { scrollSettled } from './support/scrollSettled';
import { settledRect, type Rect } from './support/settledRect';
import { themeScreenshots } from './support/themeScreenshots';
import { waitFor } from './support/waitFor';

// Bob reads the demo server in the real app; Alice, the other person, writes over the REST API.
// The last test puts Bob in a call through local-service's media server.

const FIRST_UNREAD = String(BigInt(BOB_HISTORY_LAST_READ) + 1n);
const NEWEST_SEEDED = '900000000000000320';

const feed = (page: Page) => page.getByTestId('channel-feed');
const scroller = (page: Page) => feed(page).locator('[data-virtuoso-scroller="true"]');
const stickyDate = (page: Page) => feed(page).getByTestId('sticky-date');
const message = (page: Page, id: string) => feed(page).locator(`[data-message-id="${id}"]`);
const nextFrame = (page: Page) => page.evaluate(() => new Promise((frame) => requestAnimationFrame(() => requestAnimationFrame(frame))));

/** Where an element lies against the feed's visible area: above, below, or in view. */
const placeInView = (page: Page, selector: string) =>
  page.evaluate((selector) => {
    const element = document.querySelector(selector);
    const area = document.querySelector('[data-virtuoso-scroller="true"]');
    if (!element || !area) return 'absent';
    const box = element.getBoundingClientRect();
    const view = area.getBoundingClientRect();
    return box.bottom <= view.top ? 'above' : box.top >= view.bottom ? 'below' : 'in view';
  }, selector);

/** The distance from the end of the list's content to the bottom of the feed's view. */
const distanceToEnd = (page: Page) => scroller(page).evaluate((element) => element.scrollHeight - element.scrollTop - element.clientHeight);

/** The topmost rendered group still showing under the feed's top edge: its day and whether it draws its own date divider. */
const topmostGroup = (page: Page) =>
  scroller(page).evaluate((element) => {
    const top = element.getBoundingClientRect().top;
    const row = [...element.querySelectorAll<HTMLElement>('.FeedGroupRow')].find((candidate) => candidate.getBoundingClientRect().bottom > top);
    const divider = row?.querySelector<HTMLElement>('.DateDivider');
    return {
      dayKey: row?.dataset.dayKey ?? null,
      divider: divider
        ? { visibility: getComputedStyle(divider).visibility, height: divider.getBoundingClientRect().height, text: divider.textContent }
        : null,
    };
  });

async function openChannel(page: Page, name: string, channelId: string): Promise<void> {
  await page.locator('.ChannelList').getByRole('link', { name: new RegExp(`^${name}`) }).click();
  await expect.poll(() => page.evaluate(() => location.pathname)).toBe(`/${DEMO_SERVER_ID}/${channelId}`);
  await feed(page).locator('.MessageFeedList').waitFor();
  // The list shows once it has put itself in place.
  await expect.poll(() => feed(page).locator('.MessageFeedList').evaluate((list) => getComputedStyle(list).visibility)).toBe('visible');
}

async function scrollToNewest(page: Page, newestId: string): Promise<void> {
  for (let step = 0; step < 200; step++) {
    await scroller(page).hover();
    await page.mouse.wheel(0, 4_000);
    await nextFrame(page);
    if ((await distanceToEnd(page)) < 4 && (await message(page, newestId).count()) > 0) break;
  }
  await message(page, newestId).waitFor();
}

const sameRow = (a: Rect, b: Rect) => a.top < b.bottom && b.top < a.bottom;

if (mediaTestsRunHere('e2e/channel-page.e2e.ts', 'the channel page')) {
  describe('the channel page', () => {
    let service: LocalService;
    let bob: RunningApp;
    let aliceToken: string;
    let bobToken: string;

    /** A message written into the history channel over the REST API, as another client of that person would. */
    const writes = async (token: string, content: string): Promise<string> => {
      const reply = await json(
        'POST',
        `${service.apiUrl}/api/v1/channels/${DEMO_CHANNELS.history}/messages`,
        { server_id: DEMO_SERVER_ID, channel_id: DEMO_CHANNELS.history, content, nonce: `${Date.now()}-${Math.random()}` },
        token,
      );
      return String(reply.message_id);
    };

    const setWindowSize = async (width: number, height: number) => {
      await invokeForValue(bob.page, 'plugin:window|set_size', { label: 'main', value: { Physical: { width, height } } });
      await waitFor(`the page ${width} px wide`, async () => (await bob.page.evaluate(() => window.innerWidth)) === width);
    };

    beforeAll(async () => {
      service = await startLocalService({ log: () => undefined });
      aliceToken = await apiSessionToken(service, 'alice@vorn.example');
      bobToken = await apiSessionToken(service, 'bob@vorn.example');
      const wav = speechWav(mkdtempSync(join(tmpdir(), 'vorn-page-')), 'Проверка связи.');
      bob = await launchApp({ ...serviceAddresses(service), mediaUrl: service.mediaUrl, env: { QTWEBENGINE_CHROMIUM_FLAGS: fakeMicrophoneFlags(wav) } });
      await invokeForValue(bob.page, 'logout').catch(() => undefined);
      await bob.page.reload();
      await signInSeeded(bob.page, 'bob@vorn.example');
      await setWindowSize(1280, 800);
    }, 180_000);
    afterEach((context: TestContext) => reportOutputOnFailure(context, bob));
    afterAll(async () => {
      await signOutAndStop(bob);
      await service?.close();
    });

    test('a channel without unread messages opens at its end under its header', async () => {
      await openChannel(bob.page, 'general', DEMO_CHANNELS.general);
      expect(await bob.page.getByTestId('channel-header').innerText()).toContain('general');
      expect(await bob.page.locator('[data-mobile-right-toggle]').getByRole('button').count()).toBe(1);
      // The last message ends the view; at most the footer's spacer lies below it.
      await expect.poll(() => distanceToEnd(bob.page)).toBeLessThan(24);
      expect(await placeInView(bob.page, '[data-testid="virtuoso-item-list"] > :last-child')).toBe('in view');
      expect(await feed(bob.page).getByTestId('unread-divider').count()).toBe(0);
    });

    test('a channel with unread messages opens at the first unread group under the unread divider', async () => {
      await openChannel(bob.page, 'history', DEMO_CHANNELS.history);
      await feed(bob.page).getByTestId('unread-divider').waitFor();
      expect(await placeInView(bob.page, '[data-testid="unread-divider"]')).toBe('in view');
      expect(await placeInView(bob.page, `[data-message-id="${FIRST_UNREAD}"]`)).toBe('in view');
      // The first unread group starts the view.
      const top = await scroller(bob.page).evaluate((element) => element.getBoundingClientRect().top);
      const item = await settledRect(feed(bob.page).locator('[data-item-index]', { has: bob.page.getByTestId('unread-divider') }));
      expect(Math.abs(item.top - top)).toBeLessThanOrEqual(8);
    });

    test('after scrolling up the floating date shows the topmost group’s day and hides that group’s own divider', async () => {
      // Up until the topmost group is one that begins a day, so its own divider is drawn.
      for (let step = 0; step < 300; step++) {
        await scroller(bob.page).hover();
        await bob.page.mouse.wheel(0, -250);
        await scrollSettled(scroller(bob.page));
        if ((await topmostGroup(bob.page)).divider) break;
      }
      const group = await topmostGroup(bob.page);
      expect(group.divider).not.toBeNull();
      await expect.poll(() => stickyDate(bob.page).getAttribute('data-day-key')).toBe(group.dayKey);
      expect(await stickyDate(bob.page).innerText()).toBe(group.divider!.text);
      // The divider keeps its place but is not drawn: the date never shows twice.
      expect(group.divider).toMatchObject({ visibility: 'hidden' });
      expect(group.divider!.height).toBeGreaterThan(0);
      await themeScreenshots(bob.page, 'channel-page-sticky-date');
    });

    test('a new message from another person scrolls the list to it at the bottom; while reading older ones the list stays put', async () => {
      await scrollToNewest(bob.page, NEWEST_SEEDED);
      for (const token of [aliceToken, bobToken]) {
        const written = await writes(token, 'Кто сегодня вечером?');
        await message(bob.page, written).waitFor();
        await expect.poll(() => placeInView(bob.page, `[data-message-id="${written}"]`)).toBe('in view');
        await expect.poll(() => distanceToEnd(bob.page)).toBeLessThan(24);
      }

      for (let step = 0; step < 4; step++) {
        await scroller(bob.page).hover();
        await bob.page.mouse.wheel(0, -600);
        await scrollSettled(scroller(bob.page));
      }
      await expect.poll(() => distanceToEnd(bob.page)).toBeGreaterThan(1_000);
      const reading = await scroller(bob.page).evaluate((element) => ({ scrollTop: element.scrollTop, scrollHeight: element.scrollHeight }));
      // Below Bob's own last message, Alice's next one starts a group: the list grows under the reader.
      await writes(aliceToken, 'А я пропущу');
      await expect.poll(() => scroller(bob.page).evaluate((element) => element.scrollHeight)).toBeGreaterThan(reading.scrollHeight);
      await nextFrame(bob.page);
      expect(Math.abs((await scroller(bob.page).evaluate((element) => element.scrollTop)) - reading.scrollTop)).toBeLessThan(2);
    });

    test('a conversation shorter than the view sits at the bottom and never shows the floating date', async () => {
      await bob.page.evaluate((path) => {
        history.pushState(null, '', path);
        dispatchEvent(new PopStateEvent('popstate'));
      }, `/direct/${DEMO_CHANNELS.aliceAndBob}`);
      await feed(bob.page).locator('.MessageFeedList').waitFor();
      await feed(bob.page).locator('[data-message-id="3400000000000000003"]').waitFor();
      await nextFrame(bob.page);
      const view = await settledRect(scroller(bob.page));
      const last = await settledRect(feed(bob.page).locator('.FeedGroupRow').last());
      const firstRow = await settledRect(feed(bob.page).locator('.FeedGroupRow').first());
      // Empty space above the first group, the last one down at the end (above the footer's spacer).
      expect(firstRow.top - view.top).toBeGreaterThan(100);
      expect(view.bottom - last.bottom).toBeLessThan(40);
      await scroller(bob.page).hover();
      await bob.page.mouse.wheel(0, -400);
      await bob.page.keyboard.press('Shift');
      await nextFrame(bob.page);
      expect(await stickyDate(bob.page).count()).toBe(0);
      expect(await bob.page.getByTestId('channel-header').innerText()).toContain('Alice');
    });

    test('the composer and the voice controls share one row, and stack with the controls on top below 662 px', async () => {
      const bar = bob.page.getByTestId('composer-bar');
      const composer = bar.locator('.Composer');
      const controls = bar.locator('.VoiceControls');
      let box = { composer: await settledRect(composer), controls: await settledRect(controls) };
      expect(sameRow(box.composer, box.controls)).toBe(true);
      expect(box.controls.left).toBeGreaterThanOrEqual(box.composer.right);

      await setWindowSize(600, 800);
      await waitFor('the bar stacked', async () => {
        box = { composer: await settledRect(composer), controls: await settledRect(controls) };
        return box.controls.bottom <= box.composer.top;
      });
      const barBox = await settledRect(bar);
      // Aligned to the end: the controls at the right, the composer across the bar.
      expect(barBox.right - box.controls.right).toBeLessThan(20);
      expect(box.composer.right - box.composer.left).toBeGreaterThan(500);

      await setWindowSize(1280, 800);
      await waitFor('the bar back on one row', async () => sameRow(await settledRect(composer), await settledRect(controls)));
    });

    test('no composer shows in a locked channel', async () => {
      await bob.page.evaluate((path) => {
        history.pushState(null, '', path);
        dispatchEvent(new PopStateEvent('popstate'));
      }, `/${DEMO_SERVER_ID}/${DEMO_CHANNELS.staff}`);
      // The password dialog opens at once; cancelled, the notice stays.
      await bob.page.getByRole('button', { name: 'Отмена' }).click();
      await bob.page.getByRole('button', { name: 'Ввести пароль' }).waitFor();
      expect(await bob.page.getByTestId('channel-header').count()).toBe(1);
      expect(await bob.page.getByTestId('composer-bar').locator('.Composer').count()).toBe(0);
      expect(await bob.page.getByTestId('composer-bar').locator('.VoiceControls').count()).toBe(1);
    });

    test('during a call the list begins with a 72 px spacer and the floating date sits 72 px lower', async () => {
      await openChannel(bob.page, 'history', DEMO_CHANNELS.history);
      for (let step = 0; step < 6; step++) {
        await scroller(bob.page).hover();
        await bob.page.mouse.wheel(0, -400);
        await scrollSettled(scroller(bob.page));
      }
      await stickyDate(bob.page).waitFor();
      const before = await settledRect(stickyDate(bob.page));
      const feedBefore = await settledRect(feed(bob.page));

      await (await callButtonOf(bob.page, 'history')).click();
      await bob.page.getByRole('status', { name: 'Голосовой чат' }).waitFor();
      const spacer = feed(bob.page).getByTestId('feed-call-spacer');
      await spacer.waitFor({ state: 'attached' });
      expect(await spacer.evaluate((element) => element.getBoundingClientRect().height)).toBe(72);
      await waitFor('the floating date 72 px lower against the feed', async () => {
        const feedNow = await settledRect(feed(bob.page));
        const now = await settledRect(stickyDate(bob.page));
        return Math.round(now.top - feedNow.top - (before.top - feedBefore.top)) === 72;
      });
      await themeScreenshots(bob.page, 'channel-page-in-call');
      await (await callButtonOf(bob.page, 'history')).click();
      await bob.page.getByRole('status', { name: 'Голосовой чат' }).waitFor({ state: 'detached' });
    });
  });
}
