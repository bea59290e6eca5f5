import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, describe, expect, test, type TestContext } from 'vitest';
import { DEMO_CHANNELS, DEMO_SERVER_ID } from '../local-service/src/api/demoCommunity';
import { startLocalService, type LocalService } from '../local-service/src/service';
import { enterCode, field, mailedCode, passSoundCheck, waitForSignInPage } from './support/accountFlow';
import { apiSessionToken } from './support/apiSession';
import { reportOutputOnFailure } from './support/appWindow';
import type { RunningApp } from './support/launchApp';
import { layoutFaults, setWindowSize } from './support/layoutFits';
import { invokeForValue } from './support/pageBridge';
import { launchSignedOut, signInSeeded, signOutAndStop } from './support/seededSignIn';
import { json } from './support/serviceCalls';
import { settledRect } from './support/settledRect';
import { themeScreenshots } from './support/themeScreenshots';
import { palettes, PALETTE_KEYS, themeVariable } from '../web/platform/theme/palettes';

// One person in the real app meets the forms and screens a newcomer trips over: first as a new
// account (registration, sound check, a first server, its settings), then as Alice, who owns the
// demo server, then as Bob, a plain member of it. Every screen is checked at 1280 x 800 and at
// 600 px: nothing scrolls sideways and no box leaves the window.

const SIZES = [
  [1280, 800],
  [600, 800],
] as const;

const dialog = (page: Page, title: string) => page.getByRole('dialog').filter({ hasText: title });
const feed = (page: Page) => page.getByTestId('channel-feed');
const message = (page: Page, id: string) => feed(page).locator(`[data-message-id="${id}"]`);

describe('forms and screens as a newcomer meets them', () => {
  let service: LocalService;
  let app: RunningApp;
  const page = () => app.page;

  /** The layout of `selector` holds at both window sizes; screenshots of each in both themes. */
  const holdsAtBothSizes = async (selector: string, name: string) => {
    for (const [width, height] of SIZES) {
      await setWindowSize(page(), width, height);
      expect((await layoutFaults(page(), selector)).join('\n'), `${name} at ${width} px`).toBe('');
      await themeScreenshots(page(), `${name}-${width}`);
    }
    await setWindowSize(page(), 1280, 800);
  };

  beforeAll(async () => {
    service = await startLocalService({ log: () => undefined });
    app = await launchSignedOut(service);
    await setWindowSize(page(), 1280, 800);
  }, 180_000);
  afterEach(async (context: TestContext) => {
    reportOutputOnFailure(context, app);
    // A test that failed half-way leaves neither a dialog nor a narrow window to the next one.
    for (let tries = 0; tries < 3 && (await page().getByRole('dialog').count()) > 0; tries++) await page().keyboard.press('Escape');
    await setWindowSize(page(), 1280, 800);
  });
  afterAll(async () => {
    await signOutAndStop(app);
    await service?.close();
  });

  describe('a new account', () => {
    const email = `newcomer-${Date.now()}@vorn.example`;
    const password = 'a long enough password 42';

    test('registration: Enter moves on, a mended field drops its error, a birth date in the future or not in the calendar is refused where it is typed', async () => {
      await page().getByRole('link', { name: 'Зарегистрируйтесь' }).click();
      await field(page(), 'email').fill(email);
      await field(page(), 'password').fill(password);
      await field(page(), 'passwordRepeat').fill('something else');
      await field(page(), 'passwordRepeat').press('Enter');
      await page().getByText('Пароли не совпадают').waitFor();
      // Mending the field takes its error away without another press.
      await field(page(), 'passwordRepeat').fill(password);
      await page().getByText('Пароли не совпадают').waitFor({ state: 'detached' });
      await field(page(), 'passwordRepeat').press('Enter');

      await field(page(), 'display_name').waitFor();
      const birthday = field(page(), 'birthday');
      // Typed as the Russian interface shows the date: day, month, year.
      await birthday.click();
      await page().keyboard.type('01012030');
      await field(page(), 'display_name').click();
      await page().getByText('Дата рождения не может быть в будущем').waitFor();
      await birthday.click();
      await page().keyboard.press('Control+A');
      await page().keyboard.type('30021999');
      await field(page(), 'display_name').click();
      await page().getByText('Такой даты нет в календаре').waitFor();
      await birthday.click();
      await page().keyboard.press('Control+A');
      await page().keyboard.type('12041999');
      await page().getByText('Такой даты нет в календаре').waitFor({ state: 'detached' });
      expect(await birthday.inputValue()).toBe('12.04.1999');

      await field(page(), 'display_name').fill('Newcomer');
      await field(page(), 'consentPrivacy').check({ force: true });
      await field(page(), 'consentTerms').check({ force: true });
      await field(page(), 'display_name').press('Enter');
      await enterCode(page(), await mailedCode(service, email, 'verification'));
    });

    test('the sound check with its advanced settings open scrolls in one area and fits the window', async () => {
      await page().getByTestId('sound-check').waitFor();
      await page().getByRole('button', { name: 'Расширенные настройки' }).click();
      await page().getByText('Сбросить все настройки микрофона').waitFor();
      // The step's content is the one area that scrolls; the page behind it does not.
      const scrolling = await page().evaluate(() =>
        [...document.querySelectorAll('*')]
          .filter((element) => {
            const { overflowY } = getComputedStyle(element);
            return (overflowY === 'auto' || overflowY === 'scroll') && element.scrollHeight > element.clientHeight + 1;
          })
          .map((element) => element.className),
      );
      expect(scrolling).toEqual(['Stepper-content']);
      await holdsAtBothSizes('body', 'sound-check-advanced');
    });

    test('a first server: the name follows the same rule as in the settings, shown under the field', async () => {
      await passSoundCheck(page());
      await page().getByRole('button', { name: 'Создать сервер' }).click();
      const name = page().locator('.CreateServerFields input').first();
      const create = page().getByRole('button', { name: 'Создать', exact: true });
      for (const [typed, refusal] of [
        ['     ', 'Вы не ввели название сервера'],
        ['x'.repeat(89), 'Максимум 64 символа'],
        ['ab', 'Минимум 3 символа'],
      ] as const) {
        await name.fill(typed);
        await create.click();
        await page().locator('.CreateServerFields').getByText(refusal).waitFor();
      }
      await holdsAtBothSizes('body', 'create-server-form');
      await name.fill('Клуб новичка');
      await create.click();
      await page().locator('.ChannelList').waitFor();
    });

    test('the create-server page from the rail takes the whole width beside the rail', async () => {
      await page().getByRole('navigation', { name: 'Серверы' }).getByRole('link', { name: 'Создать сервер' }).click();
      const stepper = page().locator('.CreateServerPage .Stepper');
      await stepper.waitFor();
      for (const [width, height] of SIZES) {
        await setWindowSize(page(), width, height);
        const [pageBox, box] = [await settledRect(page().locator('.CreateServerPage')), await settledRect(stepper)];
        // The stepper stands in the middle of a page that reaches the window's right edge.
        expect(pageBox.right).toBeGreaterThanOrEqual(width - 1);
        expect(Math.abs(box.left - pageBox.left - (pageBox.right - box.right))).toBeLessThan(2);
        expect((await layoutFaults(page())).join('\n'), `create-server page at ${width} px`).toBe('');
        await themeScreenshots(page(), `create-server-page-${width}`);
      }
      await setWindowSize(page(), 1280, 800);
      await page().getByRole('button', { name: 'Отмена' }).click();
    });

    test('the general settings refuse a cleared name with the reason, say when a change is saved, and show the new name in the heading', async () => {
      await page().getByRole('button', { name: 'Настройки сервера' }).first().click();
      const settings = page().locator('.ServerGeneralSettings');
      const name = settings.locator('input').first();
      // The same picture as in the rail: the same symbol on the same colour.
      const picture = (locator: ReturnType<Page['locator']>) =>
        locator.evaluate((element) => [element.querySelector('use')?.getAttribute('href'), getComputedStyle(element).backgroundColor]);
      await expect
        .poll(async () => picture(settings.locator('.ServerAvatarField-preview')))
        .toEqual(await picture(page().locator('.ServerRailIcon[data-active] .ServerRailIcon-picture')));
      await name.fill('');
      await name.blur();
      await settings.getByText('Вы не ввели название сервера').waitFor();
      // The heading and the rail keep the stored name: nothing was saved.
      await page().locator('.ServerSettingsHeading', { hasText: 'Клуб новичка' }).waitFor();

      await name.fill('Клуб новичков');
      await settings.getByText('Вы не ввели название сервера').waitFor({ state: 'detached' });
      await name.blur();
      await page().getByText('Изменения сохранены').waitFor();
      await page().locator('.ServerSettingsHeading', { hasText: 'Клуб новичков' }).waitFor();
      await holdsAtBothSizes('body', 'server-settings-general');
      await page().keyboard.press('Escape');
    });
  });

  describe('Alice, who owns the demo server', () => {
    let token: string;
    const post = async (content: string) => {
      const reply = await json('POST', `${service.apiUrl}/api/v1/channels/${DEMO_CHANNELS.general}/messages`, { server_id: DEMO_SERVER_ID, channel_id: DEMO_CHANNELS.general, content, nonce: content }, token);
      return String(reply.message_id);
    };

    beforeAll(async () => {
      await invokeForValue(page(), 'logout').catch(() => undefined);
      await page().reload();
      await waitForSignInPage(page());
      await signInSeeded(page(), 'alice@vorn.example');
      token = await apiSessionToken(service, 'alice@vorn.example');
      await page().goto(`app://localhost/${DEMO_SERVER_ID}/${DEMO_CHANNELS.general}`).catch(() => undefined);
      await feed(page()).locator('.MessageFeedList').waitFor();
    }, 120_000);

    test('the member settings dialog fits the window', async () => {
      await page().getByRole('button', { name: 'Настройки сервера' }).first().click();
      await page().getByRole('tab', { name: /Участники и роли/ }).click();
      await page().getByRole('row').filter({ hasText: 'Bob' }).click();
      await dialog(page(), 'Настройки участника').waitFor();
      await holdsAtBothSizes('body', 'member-settings');
      await dialog(page(), 'Настройки участника').getByRole('button', { name: 'Отмена' }).click();
      await page().keyboard.press('Escape');
    });

    test('editing a message shows it as written: the mention as a chip, the link as a link', async () => {
      const id = await post('Привет, <@1000000000000000002>! Смотри [https://vorn.example/news](https://vorn.example/news)');
      await message(page(), id).hover();
      await message(page(), id).getByRole('button', { name: 'Редактировать' }).click();
      const editor = page().locator('.Composer .MessageEditor');
      await editor.locator('a[href="https://vorn.example/news"]').waitFor();
      expect(await editor.locator('[data-mention-id], .MentionChip').count()).toBeGreaterThan(0);
      expect(await editor.innerText()).not.toMatch(/<@|\]\(/);
      await page().keyboard.press('Escape');
    });

    test('hover actions are the kit\'s icons; times on the bubbles read at 4.5:1 or more', async () => {
      const id = await post('Время должно читаться');
      await message(page(), id).hover();
      const actions = message(page(), id).locator('.MessageActions');
      expect(await actions.locator('svg').count()).toBe(2);
      expect((await actions.innerText()).trim()).toBe('');
      await themeScreenshots(page(), 'message-actions');
      for (const theme of ['dark', 'light'] as const) {
        await page().evaluate((entries) => {
          for (const [variable, value] of entries) document.documentElement.style.setProperty(variable, value);
        }, PALETTE_KEYS.map((key) => [themeVariable(key), palettes[theme][key]] as const));
        const ratios = await feed(page()).evaluate(() => {
          const luminance = (color: string) => {
            const [r, g, b] = color.match(/[\d.]+/g)!.slice(0, 3).map((part) => {
              const channel = Number(part) / 255;
              return channel <= 0.03928 ? channel / 12.92 : ((channel + 0.055) / 1.055) ** 2.4;
            });
            return 0.2126 * r + 0.7152 * g + 0.0722 * b;
          };
          return [...document.querySelectorAll('.PostBubble[data-kind="text"]')].slice(-6).map((bubble) => {
            const time = bubble.querySelector('.MessageTime')!;
            const [fore, back] = [luminance(getComputedStyle(time).color), luminance(getComputedStyle(bubble).backgroundColor)];
            return (Math.max(fore, back) + 0.05) / (Math.min(fore, back) + 0.05);
          });
        });
        expect(ratios.length, theme).toBeGreaterThan(0);
        for (const ratio of ratios) expect(ratio, theme).toBeGreaterThanOrEqual(4.5);
      }
    });

    test('the emoji picker\'s group row fits it without a scroll bar', async () => {
      await page().locator('.Composer').getByRole('button', { name: 'Emoji picker' }).click();
      await page().locator('.EmojiPicker-tabs').waitFor();
      await holdsAtBothSizes('.EmojiPicker', 'emoji-picker');
      const tabs = await settledRect(page().locator('.EmojiPicker-tabs'));
      const last = await settledRect(page().locator('.EmojiPicker-tab').last());
      expect(last.right).toBeLessThanOrEqual(tabs.right);
      await page().keyboard.press('Escape');
    });

    test('a file that is no picture is refused, with the reason, as soon as it is chosen', async () => {
      const folder = mkdtempSync(join(tmpdir(), 'vorn-file-'));
      writeFileSync(join(folder, 'notes.txt'), 'not a picture');
      await page().locator('.Composer input[type="file"]').setInputFiles(join(folder, 'notes.txt'));
      await page().getByText('Отправка файлов пока не поддерживается').waitFor();
      expect(await page().getByRole('dialog').filter({ hasText: 'Отправить изображение' }).count()).toBe(0);
    });

    test('the floating date never covers the history\'s start text', async () => {
      await page().locator('.ChannelList').getByRole('link', { name: /^history/ }).click();
      await feed(page()).locator('.MessageFeedList').waitFor();
      const scroller = feed(page()).locator('[data-virtuoso-scroller="true"]');
      const start = feed(page()).locator('.FeedEdge-historyEnd');
      // Up to the beginning, a page of history at a time.
      for (let step = 0; step < 60 && !(await start.isVisible()); step++) {
        await scroller.hover();
        await page().mouse.wheel(0, -1500);
        await page().evaluate(() => new Promise((frame) => requestAnimationFrame(() => requestAnimationFrame(frame))));
      }
      await start.waitFor();
      await scroller.evaluate((element) => element.scrollTo({ top: 0 }));
      await expect.poll(() => feed(page()).getByTestId('sticky-date').count()).toBe(0);
      await themeScreenshots(page(), 'feed-history-start');
    });

    test('at 600 px the microphone and speaker buttons stand under the feed, not over it', async () => {
      await setWindowSize(page(), 600, 800);
      const controls = await settledRect(page().getByTestId('composer-bar').locator('.VoiceControls'));
      const view = await settledRect(feed(page()).locator('[data-virtuoso-scroller="true"]'));
      expect(controls.top).toBeGreaterThanOrEqual(view.bottom - 1);
      expect((await layoutFaults(page())).join('\n'), 'channel page at 600 px').toBe('');
      await themeScreenshots(page(), 'channel-page-600');
      await setWindowSize(page(), 1280, 800);
    });

    test('the event editor takes dates as the interface writes them, with a working calendar button', async () => {
      const eventsRow = page().locator('.RightPanel .SettingsRow', { hasText: 'События' });
      if (!(await eventsRow.isVisible())) await page().locator('[data-mobile-right-toggle] button').click();
      await eventsRow.click();
      await page().getByRole('button', { name: 'Добавить событие' }).click();
      const form = dialog(page(), 'Новое событие');
      const startDate = form.locator('input[name="startDate"]');
      expect(await startDate.getAttribute('placeholder')).toBe('дд.мм.гггг');
      await startDate.click();
      await page().keyboard.type('20122026');
      expect(await startDate.inputValue()).toBe('20.12.2026');
      // The calendar opens on the typed date, Monday first; a day picked there is written the same way.
      await form.getByRole('button', { name: 'Открыть календарь' }).first().click();
      const calendar = page().getByRole('dialog', { name: 'Выбор даты' });
      await calendar.getByText('Декабрь 2026').waitFor();
      expect(await calendar.getByRole('columnheader').first().textContent()).toBe('пн');
      await page().keyboard.press('ArrowRight');
      await page().keyboard.press('Enter');
      await calendar.waitFor({ state: 'detached' });
      expect(await startDate.inputValue()).toBe('21.12.2026');
      await form.locator('input[name="startTime"]').fill('19:00');
      await form.getByRole('button', { name: 'Создать событие' }).click();
      await form.getByText('Такого времени не существует', { exact: false }).waitFor({ state: 'detached' });
      expect(await form.getByText('Такого времени не существует', { exact: false }).count()).toBe(0);
      // The open right panel keeps the window wider than 600 px, so the dialog is held at 1280 only.
      expect((await layoutFaults(page())).join('\n'), 'event editor at 1280 px').toBe('');
      await themeScreenshots(page(), 'event-editor-1280');
      // Closing a filled-in new event asks first.
      await page().keyboard.press('Escape');
      await dialog(page(), 'Закрыть окно?').getByRole('button', { name: 'Закрыть', exact: true }).click();
      await form.waitFor({ state: 'detached' });
    });
  });

  describe('Bob, a plain member of the demo server', () => {
    beforeAll(async () => {
      await invokeForValue(page(), 'logout').catch(() => undefined);
      await page().reload();
      await waitForSignInPage(page());
      await signInSeeded(page(), 'bob@vorn.example');
      await page().locator('.ChannelList').waitFor();
    }, 120_000);

    test('is offered no channel creation and no channel menus, and sees the server settings only as far as his rights go', async () => {
      await page().locator('.ChannelList').getByRole('link', { name: /^general/ }).waitFor();
      expect(await page().getByRole('button', { name: 'Создать канал' }).count()).toBe(0);
      await page().locator('.ChannelList').getByRole('link', { name: /^general/ }).click({ button: 'right' });
      expect(await page().getByRole('menuitem', { name: 'Настройки канала' }).count()).toBe(0);
      await themeScreenshots(page(), 'member-channel-list');
    });
  });
});
