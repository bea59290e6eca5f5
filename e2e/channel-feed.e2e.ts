import type { Page } from 'playwright-core';
import { beforeAll, describe, expect, test } from 'vitest';
import { DEMO_CHANNELS, DEMO_SERVER_ID } from '../local-service/src/api/demoCommunity';
import { BOB_HISTORY_LAST_READ } from '../local-service/src/api/demoHistory';
import type { LocalService } from '../local-service/src/service';
import { apiSessionToken } from './support/apiSession';
import { waitForSignedInArea } from './support/accountFlow';
import type { RunningApp } from './support/launchApp';
import { waitFor } from './support/waitFor';
import { activate, visibleWindowsOf } from './support/x11';
import { signInSeeded } from './support/seededSignIn';
import { twoPeople } from './support/twoPeople';
import { themeScreenshots } from './support/themeScreenshots';

// Two people in the seeded history channel, each in an instance of the real app: Alice on the
// desktop's own session bus, Bob on a private one (his own keyring and notification daemon).
const BOB_ID = '1000000000000000002';
const FIRST_UNREAD = String(BigInt(BOB_HISTORY_LAST_READ) + 1n);
const NEWEST_SEEDED = '900000000000000320';
const HISTORY_MESSAGES = `/api/v1/channels/${DEMO_CHANNELS.history}/messages`;

const feed = (page: Page) => page.getByTestId('channel-feed');
const scroller = (page: Page) => feed(page).locator('[data-virtuoso-scroller="true"]');
const editorOf = (page: Page) => page.locator('.Composer').getByRole('textbox');
const message = (page: Page, id: string) => feed(page).locator(`[data-message-id="${id}"]`);
const nextFrame = (page: Page) => page.evaluate(() => new Promise((frame) => requestAnimationFrame(frame)));

/** Whether an element lies within the feed's visible area. */
const inView = (page: Page, selector: string) =>
  page.evaluate((selector) => {
    const element = document.querySelector(selector);
    const area = document.querySelector('[data-virtuoso-scroller="true"]');
    if (!element || !area) return false;
    const box = element.getBoundingClientRect();
    const view = area.getBoundingClientRect();
    return box.bottom > view.top && box.top < view.bottom;
  }, selector);

async function openHistory(page: Page): Promise<void> {
  await page.locator('.ChannelList').getByRole('link', { name: /^history/ }).click();
  await expect.poll(() => page.evaluate(() => location.pathname)).toBe(`/${DEMO_SERVER_ID}/${DEMO_CHANNELS.history}`);
  await feed(page).locator('.MessageFeedList').waitFor();
}

/** Down to the newest messages, paging newer ones in: a wheel turn at a time, for as long as pages take to come. */
async function scrollToNewest(page: Page, newestId: string): Promise<void> {
  await waitFor(`the newest message ${newestId} at the end of the feed`, async () => {
    await scroller(page).hover();
    await page.mouse.wheel(0, 4_000);
    const end = await scroller(page).evaluate((element) => element.scrollHeight - element.scrollTop - element.clientHeight < 4);
    await nextFrame(page);
    return end && (await message(page, newestId).count()) > 0;
  });
}

/** The id of the newest message of the history channel as the service has it. */
async function newestMessage(service: LocalService, token: string): Promise<{ id: string; content: string }> {
  const res = await fetch(`${service.apiUrl}${HISTORY_MESSAGES}?limit=1`, { headers: { Authorization: `Bearer ${token}` } });
  const [newest] = (await res.json()).messages;
  return newest;
}

/** Activates the app's windows through the window manager until its page has the focus. */
function focusWindowOf(app: RunningApp): Promise<true> {
  return waitFor("the app's page to have the focus", async () => {
    for (const window of await visibleWindowsOf(app.child.pid!)) {
      await activate(window);
      if (await app.page.evaluate(() => document.hasFocus())) return true;
    }
    return false;
  });
}

/** The newest read marker of the history channel in the person's channel inbox, as the service keeps it. */
async function historyLastRead(service: LocalService, token: string): Promise<string | undefined> {
  const res = await fetch(`${service.apiUrl}/api/v1/servers/${DEMO_SERVER_ID}/messaging/channel-inbox/sync`, {
    method: 'POST',
    headers: { Authorization: `Bearer ${token}`, 'Content-Type': 'application/json' },
    body: '{}',
  });
  const { deltas } = (await res.json()) as { deltas: Array<{ channel_id: string; state?: { last_read_message_id?: string } }> };
  return deltas.filter((delta) => delta.channel_id === DEMO_CHANNELS.history).at(-1)?.state?.last_read_message_id;
}

/** A message from the person the token belongs to, through the service's own API; answers its id. */
async function postMessage(service: LocalService, token: string, channelId: string, content: string): Promise<string> {
  const res = await fetch(`${service.apiUrl}/api/v1/channels/${channelId}/messages`, {
    method: 'POST',
    headers: { Authorization: `Bearer ${token}`, 'Content-Type': 'application/json' },
    body: JSON.stringify({ server_id: DEMO_SERVER_ID, channel_id: channelId, content, nonce: crypto.randomUUID() }),
  });
  expect(res.status).toBe(200);
  return (await res.json()).message_id;
}

/** Every first page of the channel fails on the service until the returned remover runs. */
async function failFirstPages(service: LocalService, channelId: string): Promise<() => Promise<void>> {
  const res = await fetch(`${service.authUrl}/__test/faults`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ listener: 'api', method: 'GET', path: `/api/v1/channels/${channelId}/messages`, times: 'all', status: 500, body: '{}' }),
  });
  const { id } = await res.json();
  return async () => void (await fetch(`${service.authUrl}/__test/faults?id=${id}`, { method: 'DELETE' }));
}

async function openChannel(page: Page, name: RegExp, channelId: string): Promise<void> {
  await page.locator('.ChannelList').getByRole('link', { name }).click();
  await expect.poll(() => page.evaluate(() => location.pathname)).toBe(`/${DEMO_SERVER_ID}/${channelId}`);
}

/** The ids of the messages the feed shows, in its order. */
const shownIds = (page: Page) => feed(page).locator('[data-message-id]').evaluateAll((items) => items.map((item) => item.getAttribute('data-message-id')!));

/** Pastes a freshly drawn PNG into the editor, as a screenshot from the clipboard comes in. */
async function pastePicture(page: Page): Promise<void> {
  await editorOf(page).evaluate(async (editor) => {
    const canvas = document.createElement('canvas');
    canvas.width = 120;
    canvas.height = 80;
    const context = canvas.getContext('2d')!;
    context.fillStyle = '#d9480f';
    context.fillRect(0, 0, 120, 80);
    context.fillStyle = '#1c7ed6';
    context.fillRect(30, 20, 60, 40);
    const blob = await new Promise<Blob>((done) => canvas.toBlob((made) => done(made!), 'image/png'));
    const data = new DataTransfer();
    data.items.add(new File([blob], 'screenshot.png', { type: 'image/png' }));
    editor.focus();
    editor.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
  });
}

describe('two people in a channel', () => {
  const people = twoPeople();
  let service: LocalService;
  let alice: RunningApp;
  let bob: RunningApp;
  let aliceToken: string;
  // Ids of what Alice sent in this run, newest last.
  const sent: string[] = [];

  beforeAll(async () => {
    ({ service, alice, bob } = people);
    aliceToken = await apiSessionToken(service, 'alice@vorn.example');
  });

  test('Bob opens the history channel at his first unread message under the unread divider', async () => {
    await signInSeeded(bob.page, 'bob@vorn.example');
    await openHistory(bob.page);
    const divider = feed(bob.page).getByTestId('unread-divider');
    await divider.waitFor().catch(async (error: Error) => {
      // What the feed holds and what the service has as read tell a window opened elsewhere from a divider taken away.
      const ids = await shownIds(bob.page);
      const lastRead = await historyLastRead(service, await apiSessionToken(service, 'bob@vorn.example'));
      throw new Error(`${error.message}\nshown: ${ids.at(0)}…${ids.at(-1)} (${ids.length}); read on the service: ${lastRead}`);
    });
    expect(await divider.textContent()).toBe('Новые сообщения');
    await expect.poll(() => inView(bob.page, `[data-message-id="${FIRST_UNREAD}"]`)).toBe(true);
    await expect.poll(() => inView(bob.page, '[data-testid="unread-divider"]')).toBe(true);
    await themeScreenshots(bob.page, 'channel-feed-unread');
  });

  test('a line Alice writes in a channel Bob is opening reaches his feed, even when its first page fails', async () => {
    // Bob comes from a window short of the newest message: nothing of it may decide about the new one.
    const restore = await failFirstPages(service, DEMO_CHANNELS.general);
    try {
      await openChannel(bob.page, /^general/, DEMO_CHANNELS.general);
      await feed(bob.page).locator('.ChannelFeed-empty').waitFor();
      const live = await postMessage(service, aliceToken, DEMO_CHANNELS.general, 'Пока ты открывал канал');
      await message(bob.page, live).waitFor({ timeout: 10_000 });
    } finally {
      await restore();
    }
    await openHistory(bob.page);
  });

  test('scrolling up pages older messages down to the start of the history', async () => {
    const oldest = '[data-message-id="900000000000000001"]';
    await waitFor('the oldest message in view', async () => {
      if (await inView(bob.page, oldest)) return true;
      await scroller(bob.page).hover();
      await bob.page.mouse.wheel(0, -2_000);
      await nextFrame(bob.page);
      return false;
      // Some ten pages, one at a time: on a busy machine that takes longer than one wait.
    }, 60_000);
    // The list's header stands above the oldest message once no older page is left.
    await expect.poll(() => inView(bob.page, '.FeedEdge-historyEnd')).toBe(true);
    expect(await feed(bob.page).locator('.FeedEdge-historyEnd').textContent()).toBe('Начало истории сообщений');
    await themeScreenshots(bob.page, 'channel-feed-history-start');
  });

  test('Bob writes two lines and sends them with Enter; the service has the message', async () => {
    await scrollToNewest(bob.page, NEWEST_SEEDED);
    const editor = editorOf(bob.page);
    await editor.click();
    await bob.page.keyboard.type('Первая строка');
    await bob.page.keyboard.press('Shift+Enter');
    await bob.page.keyboard.type('и вторая');
    await bob.page.keyboard.press('Enter');
    await expect.poll(() => editor.textContent()).toBe('');
    const newest = await newestMessage(service, aliceToken);
    expect(newest.content).toBe('Первая строка\nи вторая');
    const own = message(bob.page, newest.id);
    await own.waitFor();
    expect(await own.locator('.PostText').innerText()).toBe('Первая строка\nи вторая');
    await expect.poll(() => inView(bob.page, `[data-message-id="${newest.id}"]`)).toBe(true);
    await themeScreenshots(bob.page, 'channel-feed-sent');
  });

  test('an emoji chosen in the picker goes in at the caret and is sent with the text', async () => {
    const editor = editorOf(bob.page);
    await editor.click();
    await bob.page.keyboard.type('Ура');
    await bob.page.getByRole('button', { name: 'Emoji picker' }).click();
    const choice = bob.page.locator('button[data-emoji]:not([data-variants])').first();
    await choice.waitFor();
    await choice.click();
    await expect.poll(() => bob.page.locator('button[data-emoji]').count()).toBe(0);
    expect((await editor.textContent())?.startsWith('Ура ')).toBe(true);
    await editor.press('Enter');
    await expect.poll(() => editor.textContent()).toBe('');
    expect((await newestMessage(service, aliceToken)).content).toMatch(/^Ура \S/u);
  });

  test('Alice mentions Bob from the popup, with a link and an emoji; Bob sees it rendered live', async () => {
    await signInSeeded(alice.page, 'alice@vorn.example');
    await openHistory(alice.page);
    const editor = editorOf(alice.page);
    await editor.click();
    await alice.page.keyboard.type('Смотри, @Bo');
    const popup = alice.page.getByRole('listbox', { name: 'Упоминание' });
    await popup.waitFor();
    expect(await popup.locator('[data-active="true"]').textContent()).toContain('Bob');
    await alice.page.keyboard.press('Enter');
    await popup.waitFor({ state: 'detached' });
    expect(await editor.locator(`[data-mention-id="${BOB_ID}"]`).textContent()).toBe('@Bob');
    await alice.page.keyboard.type('вот vorn.example/docs 🎉');
    await alice.page.keyboard.press('Enter');
    await expect.poll(() => editor.textContent()).toBe('');

    const newest = await newestMessage(service, aliceToken);
    expect(newest.content).toBe(`Смотри, <@${BOB_ID}> вот [vorn.example/docs](https://vorn.example/docs) 🎉`);
    sent.push(newest.id);
    const arrived = message(bob.page, newest.id);
    await arrived.waitFor();
    expect(await arrived.getAttribute('data-mentions-me')).toBe('true');
    expect(await arrived.locator('.PostText-mention').textContent()).toBe('@Bob');
    expect(await arrived.locator('a').getAttribute('href')).toBe('https://vorn.example/docs');
    expect(await arrived.innerText()).toContain('🎉');
    await expect.poll(() => inView(bob.page, `[data-message-id="${newest.id}"]`)).toBe(true);
    await themeScreenshots(bob.page, 'channel-feed-mention');
  });

  test("Alice pastes a picture and sends it from the dialog; it shows in Bob's feed", async () => {
    await pastePicture(alice.page);
    const dialog = alice.page.getByRole('dialog').filter({ hasText: 'Отправить изображение' });
    await dialog.waitFor();
    await dialog.getByRole('textbox').click();
    await alice.page.keyboard.type('Схема');
    await dialog.getByRole('button', { name: 'Отправить' }).click();
    await dialog.waitFor({ state: 'detached' });

    const newest = await newestMessage(service, aliceToken);
    expect(newest.content).toBe('Схема');
    sent.push(newest.id);
    const picture = message(bob.page, newest.id).locator('.AttachmentImage[data-status="ready"] img');
    await picture.waitFor();
    await expect.poll(() => picture.evaluate((image: HTMLImageElement) => image.complete && image.naturalWidth)).toBe(120);
    await themeScreenshots(bob.page, 'channel-feed-picture');
  });

  test("Alice edits her message in place and then deletes it; Bob's window follows", async () => {
    const [mentionId] = sent;
    const own = message(alice.page, mentionId);
    await own.hover();
    await own.getByRole('button', { name: 'Редактировать' }).click();
    const editor = editorOf(alice.page);
    await alice.page.getByTestId('edit-banner').waitFor();
    await expect.poll(() => editor.textContent()).toContain('@Bob');
    // Escape leaves the edit with nothing changed; the edit then starts again.
    await editor.press('Escape');
    await alice.page.getByTestId('edit-banner').waitFor({ state: 'detached' });
    expect(await editor.textContent()).toBe('');
    await own.hover();
    await own.getByRole('button', { name: 'Редактировать' }).click();
    await expect.poll(() => editor.textContent()).toContain('@Bob');
    await editor.press('End');
    await alice.page.keyboard.type(' (обновлено)');
    await alice.page.keyboard.press('Enter');
    await alice.page.getByTestId('edit-banner').waitFor({ state: 'detached' });
    await expect.poll(() => message(bob.page, mentionId).innerText()).toContain('(обновлено)');
    expect(await message(bob.page, mentionId).locator('.PostText-mention').textContent()).toBe('@Bob');
    expect(await message(bob.page, mentionId).locator('.MessageTime').textContent()).toMatch(/^ред\. \d\d:\d\d$/);

    await own.hover();
    await own.getByRole('button', { name: 'Удалить' }).click();
    const confirmDialog = alice.page.getByRole('dialog').filter({ hasText: 'Удалить сообщение?' });
    await confirmDialog.getByRole('button', { name: 'Удалить' }).click();
    await message(bob.page, mentionId).waitFor({ state: 'detached' });
    await message(alice.page, mentionId).waitFor({ state: 'detached' });
  });

  test("Bob's read marker survives his restart: the channel opens at its end without the divider", async () => {
    // Read markers are sent only while the window is in front and the feed is at its end.
    await focusWindowOf(bob);
    await scrollToNewest(bob.page, sent[sent.length - 1]);
    const bobToken = await apiSessionToken(service, 'bob@vorn.example');
    await expect.poll(() => historyLastRead(service, bobToken)).toBe(sent[sent.length - 1]);

    bob = await people.restart('bob');
    await waitForSignedInArea(bob.page);
    await expect.poll(() => bob.page.evaluate(() => location.pathname)).toBe(`/${DEMO_SERVER_ID}/${DEMO_CHANNELS.history}`);
    await message(bob.page, sent[sent.length - 1]).waitFor();
    await expect.poll(() => inView(bob.page, `[data-message-id="${sent[sent.length - 1]}"]`)).toBe(true);
    expect(await feed(bob.page).getByTestId('unread-divider').count()).toBe(0);
  });
  describe('a backlog longer than a page, written while Bob was in another channel', () => {
    // This many lines come into the history channel: more than a page after Bob's marker, so the
    // channel opens at his divider with a window short of the newest message.
    const BACKLOG = 80;
    const GROUP_BREAK_MS = 8 * 60_000;
    let bobToken: string;
    const backlog: string[] = [];

    test('Bob comes back to the history channel at his divider, the newest lines not loaded', async () => {
      bobToken = await apiSessionToken(service, 'bob@vorn.example');
      await openChannel(bob.page, /^general/, DEMO_CHANNELS.general);
      // Lines more than 7 minutes apart: each is a group of its own, as a list item is a group.
      for (let line = 1; line <= BACKLOG; line++) {
        await fetch(`${service.authUrl}/__test/clock`, { method: 'POST', body: JSON.stringify({ advance_ms: GROUP_BREAK_MS }), headers: { 'Content-Type': 'application/json' } });
        backlog.push(await postMessage(service, aliceToken, DEMO_CHANNELS.history, `Строка ${line}`));
      }
      await openHistory(bob.page);
      await feed(bob.page).getByTestId('unread-divider').waitFor();
      expect(await message(bob.page, backlog.at(-1)!).count()).toBe(0);
    });

    test('what Bob reads of it stays read, though the newest lines are not loaded yet', async () => {
      const before = (await historyLastRead(service, bobToken))!;
      await focusWindowOf(bob);
      await expect.poll(() => historyLastRead(service, bobToken).then((id) => BigInt(id!) > BigInt(before)), { timeout: 10_000 }).toBe(true);
      const marked = (await historyLastRead(service, bobToken))!;
      expect(backlog).toContain(marked);
      expect(BigInt(marked)).toBeLessThan(BigInt(backlog.at(-1)!));
      await expect.poll(() => inView(bob.page, `[data-message-id="${marked}"]`)).toBe(true);
    });

    test('Bob sends from his divider: the newest lines come in and his message shows last, in view', async () => {
      await openHistory(bob.page);
      await feed(bob.page).getByTestId('unread-divider').waitFor();
      expect(await message(bob.page, backlog.at(-1)!).count()).toBe(0);
      const editor = editorOf(bob.page);
      await editor.click();
      await bob.page.keyboard.type('Отвечаю с середины');
      await bob.page.keyboard.press('Enter');
      await expect.poll(() => editor.textContent()).toBe('');
      const newest = await newestMessage(service, aliceToken);
      expect(newest.content).toBe('Отвечаю с середины');
      await message(bob.page, newest.id).waitFor({ timeout: 10_000 });
      expect((await shownIds(bob.page)).slice(-2)).toEqual([backlog.at(-1), newest.id]);
      await expect.poll(() => inView(bob.page, `[data-message-id="${newest.id}"]`)).toBe(true);
    });
  });
});
