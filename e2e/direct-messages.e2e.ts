import { beforeAll, describe, expect, test } from 'vitest';
import { DEMO_CHANNELS } from '../local-service/src/api/demoCommunity';
import { solidPng } from '../local-service/src/attachments/solidPng';
import type { LocalService } from '../local-service/src/service';
import { apiSessionToken } from './support/apiSession';
import { minimizeWindow, shownWindowOf, waitForFront } from './support/appWindow';
import type { RunningApp } from './support/launchApp';
import { clickNotification, loggedNotifications, nextNotification } from './support/notifications';
import type { PrivateDesktopBus } from './support/privateDesktopBus';
import { settledRect } from './support/settledRect';
import { waitFor } from './support/waitFor';
import { twoPeople } from './support/twoPeople';

const BOB_ID = '1000000000000000002';
const DMITRY_ID = '1000000000000000011';
const ALICE_AND_BOB = DEMO_CHANNELS.aliceAndBob;
const APP_ORIGIN = 'app://localhost';
const DAY_MS = 24 * 60 * 60_000;
// The gallery's second picture is sent after the service's clock has moved on by this much.
const GALLERY_CLOCK_STEP_MS = 40 * DAY_MS;

// Alice in the app on the desktop session's bus, Bob in the app on a bus of his own (his own
// keyring and notification daemon); Alice's second client over the REST API sends what the app
// has no control for here (pictures, a mention by id).
describe('direct messages between two people', () => {
  // Sessions and realtime tokens outlast the clock's step of the gallery test.
  const lifespan = 2 * GALLERY_CLOCK_STEP_MS;
  const people = twoPeople({
    service: { lifespans: { sessionMs: lifespan, realtimeTokenMs: lifespan } },
    async prepare(service) {
      [aliceToken, bobToken] = await Promise.all([apiSessionToken(service, 'alice@vorn.example'), apiSessionToken(service, 'bob@vorn.example')]);
      // Bob has read the server's general channel, so a new mention there is news; he also talks with Dmitry.
      const newest = await api(bobToken, 'GET', `/api/v1/channels/${DEMO_CHANNELS.general}/messages?limit=1`);
      await api(bobToken, 'POST', `/api/v1/channels/${DEMO_CHANNELS.general}/read`, { last_read_message_id: newest.messages[0].id });
      await api(bobToken, 'POST', '/api/v1/users/@me/channels/dm', { peer_user_id: DMITRY_ID });
    },
    signedIn: true,
  });
  let service: LocalService;
  let bobBus: PrivateDesktopBus;
  let alice: RunningApp;
  let bob: RunningApp;
  let bobWindow: string;
  let aliceToken: string;
  let bobToken: string;

  const api = async (token: string, method: string, path: string, body?: unknown) => {
    const reply = await fetch(`${people.service.apiUrl}${path}`, {
      method,
      headers: { Authorization: `Bearer ${token}`, 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const text = await reply.text();
    if (!reply.ok) throw new Error(`${method} ${path}: ${reply.status} ${text}`);
    return text ? JSON.parse(text) : null;
  };

  /** Alice's picture message in the conversation, through the three upload steps. */
  const sendPicture = async (channelId: string, colour: [number, number, number]) => {
    const bytes = solidPng(32, 24, colour);
    const slot = await api(aliceToken, 'POST', `/api/v1/channels/${channelId}/attachments/uploads`, {
      channel_id: channelId,
      idempotency_key: '',
      content_type: 'image/png',
      size_bytes: String(bytes.length),
    });
    const form = new FormData();
    for (const [name, value] of Object.entries(slot.upload_form_fields as Record<string, string>)) form.append(name, value);
    form.append('file', new Blob([new Uint8Array(bytes)], { type: 'image/png' }), 'picture');
    expect((await fetch(slot.upload_url, { method: 'POST', body: form, headers: { Origin: APP_ORIGIN } })).status).toBe(204);
    await api(aliceToken, 'POST', `/api/v1/channels/${channelId}/attachments/${slot.attachment_id}/complete`, { channel_id: channelId, attachment_id: slot.attachment_id });
    const sent = await api(aliceToken, 'POST', `/api/v1/channels/${channelId}/messages`, { content: '', nonce: '', attachment_id: slot.attachment_id });
    return sent.message_id as string;
  };

  const composer = (app: RunningApp) => app.page.getByRole('textbox', { name: 'Введите сообщение' });
  const write = async (app: RunningApp, text: string) => {
    await composer(app).click();
    await app.page.keyboard.type(text);
    await app.page.keyboard.press('Enter');
  };
  const conversationRow = (app: RunningApp, title: string) => app.page.getByTestId('dm-list-item').filter({ hasText: title });
  const pathOf = (app: RunningApp) => app.page.evaluate(() => location.hash.replace(/^#/, '') || location.pathname);
  const soundPlays = () => bob.page.evaluate(() => (window as Window & { soundPlays?: string[] }).soundPlays ?? []);

  beforeAll(async () => {
    ({ service, bobBus, alice, bob } = people);
    bobWindow = await shownWindowOf(bob);
    // Every play of an audio element that really started, by its address.
    await bob.page.evaluate(() => {
      const page = window as Window & { soundPlays?: string[] };
      page.soundPlays = [];
      const play = HTMLMediaElement.prototype.play;
      HTMLMediaElement.prototype.play = function (this: HTMLMediaElement) {
        const started = play.call(this);
        void started.then(() => page.soundPlays!.push(this.src));
        return started;
      };
    });
  });

  test('Alice finds people by name: a new person opens a new conversation, Bob his existing one', async () => {
    await alice.page.getByRole('link', { name: 'Личные сообщения' }).click();
    const search = alice.page.getByPlaceholder('Найти пользователя');
    await search.fill('дми');
    await alice.page.getByTestId('user-search-row').filter({ hasText: 'Дмитрий' }).click();
    await waitFor('the new conversation to open', async () => (await search.inputValue()) === '' && (await conversationRow(alice, 'Дмитрий').getAttribute('aria-current')) === 'page');

    await search.fill('bob');
    // Bob is the only peer of a listed conversation: it is offered, he is not offered again.
    await conversationRow(alice, 'Bob').waitFor();
    expect(await alice.page.getByTestId('user-search-row').count()).toBe(0);
    await conversationRow(alice, 'Bob').click();
    await waitFor('Alice on her conversation with Bob', async () => (await pathOf(alice)).endsWith(`/direct/${ALICE_AND_BOB}`));
    await expect.poll(() => alice.page.getByTestId('channel-feed').textContent()).toContain('Да, в восемь');
  });

  test("Bob, away on another conversation, is told of Alice's message once, with a sound, and its click brings him to it", async () => {
    await bob.page.getByRole('link', { name: 'Личные сообщения' }).click();
    await conversationRow(bob, 'Дмитрий').click();
    await waitFor('Bob on his conversation with Dmitry', async () => (await conversationRow(bob, 'Дмитрий').getAttribute('aria-current')) === 'page');
    await minimizeWindow(bobWindow);

    const seen = loggedNotifications(bobBus.env).length;
    await write(alice, 'Привет, это тест уведомлений');
    const shown = await nextNotification(seen, 'Alice', bobBus.env);
    expect(shown.body).toBe('Привет, это тест уведомлений');
    await waitFor('the message sound', async () => (await soundPlays()).length > 0);
    expect(await soundPlays()).toEqual([expect.stringMatching(/\/assets\/message_vorn-[\w-]+\.mp3$/)]);
    expect(loggedNotifications(bobBus.env).slice(seen)).toHaveLength(1);

    await clickNotification(shown.id, bobBus.env);
    await waitForFront(bobWindow);
    await waitFor("Bob on Alice's conversation", async () => (await pathOf(bob)).endsWith(`/direct/${ALICE_AND_BOB}`));
    await expect.poll(() => bob.page.getByTestId('channel-feed').textContent()).toContain('Привет, это тест уведомлений');
  });

  test('the gallery shows the pictures Alice sent, newest month first', async () => {
    const monthOf = async () => ((await (await fetch(`${service.authUrl}/__test/clock`)).json()) as { now: string }).now.slice(0, 7);
    const older = await sendPicture(ALICE_AND_BOB, [200, 40, 40]);
    const olderMonth = await monthOf();
    await fetch(`${service.authUrl}/__test/clock`, { method: 'POST', body: JSON.stringify({ advance_ms: GALLERY_CLOCK_STEP_MS }), headers: { 'Content-Type': 'application/json' } });
    const newer = await sendPicture(ALICE_AND_BOB, [40, 200, 40]);
    const newerMonth = await monthOf();
    await bob.page.locator('[data-mobile-right-toggle] button').click();
    const panel = bob.page.getByTestId('dm-profile-panel');
    await expect.poll(() => panel.textContent()).toContain('@alice');
    await bob.page.screenshot({ path: 'artifacts/e2e/direct-page.png' });
    await panel.getByRole('button', { name: 'Медиа' }).click();
    const tiles = bob.page.getByTestId('media-gallery').locator('.GalleryTile');
    await waitFor('both pictures in the gallery', async () => (await tiles.count()) === 2);
    expect(await tiles.evaluateAll((found) => found.map((tile) => tile.getAttribute('data-message-id')))).toEqual([newer, older]);
    const months = bob.page.getByTestId('media-gallery').locator('.MediaGallery-month');
    expect(await months.evaluateAll((found) => found.map((month) => [month.getAttribute('data-month'), month.querySelectorAll('.GalleryTile').length]))).toEqual([
      [newerMonth, 1],
      [olderMonth, 1],
    ]);
    await waitFor('the pictures loaded', () => tiles.locator('img').evaluateAll((images) => images.length === 2 && images.every((image) => (image as HTMLImageElement).naturalWidth === 32)));
    await bob.page.screenshot({ path: 'artifacts/e2e/direct-gallery.png' });
    await bob.page.getByRole('button', { name: 'Назад' }).click();
  });

  test('a muted conversation notifies no more; a mention in a server channel does', async () => {
    const panel = bob.page.getByTestId('dm-profile-panel');
    const notificationsSwitch = panel.getByRole('switch', { name: 'Уведомления' });
    expect(await notificationsSwitch.isChecked()).toBe(true);
    // The panel slides back from the gallery: click once it has arrived.
    await settledRect(notificationsSwitch);
    await notificationsSwitch.click({ force: true });
    await waitFor('the muted setting saved', async () => {
      const { settings } = await api(bobToken, 'GET', '/api/v1/notifications/settings');
      return settings.some((setting: { scope_id: string; muted: boolean }) => setting.scope_id === ALICE_AND_BOB && setting.muted);
    });
    expect(await notificationsSwitch.isChecked()).toBe(false);
    await conversationRow(bob, 'Дмитрий').click();
    await waitFor('Bob on his conversation with Dmitry', async () => (await conversationRow(bob, 'Дмитрий').getAttribute('aria-current')) === 'page');

    const seen = loggedNotifications(bobBus.env).length;
    const plays = (await soundPlays()).length;
    await write(alice, 'Это уже без уведомления');
    // The count has grown in Bob's list: the notifier has seen it and stayed silent.
    await conversationRow(bob, 'Alice').locator('.DmListItem-unread').waitFor();
    expect(await conversationRow(bob, 'Alice').getAttribute('data-muted')).toBe('true');

    await api(aliceToken, 'POST', `/api/v1/channels/${DEMO_CHANNELS.general}/messages`, {
      content: 'Боб, глянь сюда',
      nonce: '',
      allowed_mentions: { users: [BOB_ID] },
    });
    const mention = await nextNotification(seen, 'Вас упомянули · general', bobBus.env);
    expect(mention.body).toBe('Alice: Боб, глянь сюда');
    expect(loggedNotifications(bobBus.env).slice(seen).map((shown) => shown.summary)).toEqual(['Вас упомянули · general']);
    await waitFor('the mention sound', async () => (await soundPlays()).length === plays + 1);
  });

  test("Bob blocks Alice from his panel: her next message is refused and reaches him not", async () => {
    await conversationRow(bob, 'Alice').click();
    const panel = bob.page.getByTestId('dm-profile-panel');
    await panel.getByRole('button', { name: 'Заблокировать' }).click();
    await bob.page.getByRole('dialog').filter({ hasText: 'Заблокировать пользователя?' }).getByRole('button', { name: 'Заблокировать' }).click();
    await panel.getByRole('button', { name: 'Разблокировать' }).waitFor();
    expect(await conversationRow(bob, 'Alice').getAttribute('data-blocked')).toBe('true');
    // Bob's own composer in the conversation is closed, with the reason as its placeholder.
    await bob.page.getByRole('textbox', { name: 'Вы не можете отправить сообщение в этот диалог' }).waitFor();

    const refusals: string[] = [];
    alice.page.on('console', (message) => {
      if (message.type() === 'error' && message.text().includes('send_message failed')) refusals.push(message.text());
    });
    await write(alice, 'Ты меня слышишь?');
    // Refused: the text stays in Alice's composer for another try, and Bob's feed never shows it.
    await waitFor('the refused send', () => refusals.length > 0);
    expect(await composer(alice).textContent()).toBe('Ты меня слышишь?');
    await alice.page.getByRole('status').filter({ hasText: 'К сожалению, пользователь ограничил отправку сообщений' }).waitFor();
    const { messages } = await api(bobToken, 'GET', `/api/v1/channels/${ALICE_AND_BOB}/messages?limit=1`);
    expect(messages[0].content).not.toBe('Ты меня слышишь?');
    expect(await bob.page.getByTestId('channel-feed').textContent()).not.toContain('Ты меня слышишь?');
  });
});
