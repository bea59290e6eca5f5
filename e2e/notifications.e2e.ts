import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { beforeAll, describe, expect, test } from 'vitest';
import { appForBlock } from './support/appForBlock';
import { minimizeWindow, shownWindowOf, waitForFront } from './support/appWindow';
import { clickNotification, loggedNotifications, nextNotification } from './support/notifications';
import { invokeInPage, recordEvents, recordInterfaceLanguage } from './support/pageBridge';
import { waitFor } from './support/waitFor';

// A 1x1 PNG.
const PNG_BASE64 =
  'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==';

describe('desktop notifications', () => {
  const app = appForBlock();
  let mainWindow: string;
  let iconFolder: string;
  beforeAll(async () => {
    mainWindow = await shownWindowOf(app());
    iconFolder = join(app().dataHome, 'chat.vorn.app', 'dm-icons');
  });

  test('send_dm_notification shows title, escaped body and the stored picture; a click opens the target and closes it', async () => {
    const clicks = await recordEvents(app().page, 'dm:notification-clicked');
    const seen = loggedNotifications().length;
    expect(
      await invokeInPage(app().page, 'send_dm_notification', {
        channelId: 'mention:12:34',
        title: 'Tom & <Jerry>',
        body: '<b>hi</b> & bye',
        iconDataUri: `data:image/png;base64,${PNG_BASE64}`,
      }),
    ).toEqual({ resolved: null });

    const iconFile = join(iconFolder, 'mention_12_34.png');
    const shown = await nextNotification(seen, 'Tom & <Jerry>');
    expect(shown).toMatchObject({
      body: '&lt;b&gt;hi&lt;/b&gt; &amp; bye',
      actions: ['default', 'Открыть Vorn'],
      hints: { 'image-path': pathToFileURL(iconFile).href, 'desktop-entry': 'chat.vorn.app', 'suppress-sound': true },
    });
    expect(readFileSync(iconFile)).toEqual(Buffer.from(PNG_BASE64, 'base64'));

    await minimizeWindow(mainWindow);
    await clickNotification(shown.id);
    await waitForFront(mainWindow);
    await waitFor('the click in the page', async () => (await clicks()).length > 0);
    expect(await clicks()).toEqual(['mention:12:34']);
    // The click closes the notification, and its picture goes with it.
    await waitFor('the picture to be removed', async () => !existsSync(iconFile));
  });

  test.each([
    ['no picture', 'dm-none', undefined],
    ['no comma', 'dm-no-comma', `data:image/png;base64 ${PNG_BASE64}`],
    ['base64 without its padding', 'dm-no-padding', 'data:image/png;base64,Zm8'],
    ['base64 with white space', 'dm-space', 'data:image/png;base64,Zm9v\n'],
  ])('with %s the notification is shown without a picture', async (_case, channelId, iconDataUri) => {
    const seen = loggedNotifications().length;
    expect(
      await invokeInPage(app().page, 'send_dm_notification', { channelId, title: channelId, body: 'b', iconDataUri }),
    ).toEqual({ resolved: null });
    const shown = await nextNotification(seen, channelId);
    expect(shown.hints).not.toHaveProperty('image-path');
    expect(existsSync(join(iconFolder, `${channelId.replace(/[^A-Za-z0-9]/g, '_')}.png`))).toBe(false);
  });

  test('a hostile target names a file inside dm-icons only', async () => {
    const seen = loggedNotifications().length;
    const channelId = '../../../../escaped';
    expect(
      await invokeInPage(app().page, 'send_dm_notification', {
        channelId,
        title: 'hostile',
        body: 'b',
        iconDataUri: 'data:,Zm9v',
      }),
    ).toEqual({ resolved: null });
    const shown = await nextNotification(seen, 'hostile');
    const iconFile = join(iconFolder, '____________escaped.png');
    expect(shown.hints['image-path']).toBe(pathToFileURL(iconFile).href);
    expect(readFileSync(iconFile, 'utf8')).toBe('foo');
    expect(readdirSync(app().dataHome, { recursive: true }).filter((name) => String(name).includes('escaped'))).toEqual([
      join('chat.vorn.app', 'dm-icons', '____________escaped.png'),
    ]);
  });

  test('a web notification of the page goes through the same service; its click reaches the page', async () => {
    const seen = loggedNotifications().length;
    expect(await app().page.evaluate(() => Notification.requestPermission())).toBe('granted');
    await app().page.evaluate((icon) => {
      const page = window as Window & { webClicks?: string[]; shownNotification?: Notification };
      page.webClicks = [];
      const notification = new Notification('web title', { body: 'web <body>', tag: 'dm:1', icon, silent: true });
      notification.onclick = () => page.webClicks!.push(notification.tag);
      page.shownNotification = notification;
    }, `data:image/png;base64,${PNG_BASE64}`);

    const shown = await nextNotification(seen, 'web title');
    expect(shown).toMatchObject({ body: 'web &lt;body&gt;', actions: ['default', 'Открыть Vorn'] });
    expect(shown.hints['image-data']).toBeDefined();

    await clickNotification(shown.id);
    await waitFor('the click in the page', () =>
      app().page.evaluate(() => (window as Window & { webClicks?: string[] }).webClicks!.length > 0),
    );
    expect(await app().page.evaluate(() => (window as Window & { webClicks?: string[] }).webClicks)).toEqual(['dm:1']);
  });

  test('the action of a notification speaks the interface language the page records', async () => {
    await recordInterfaceLanguage(app().page, 'en');
    const seen = loggedNotifications().length;
    await invokeInPage(app().page, 'send_dm_notification', { channelId: 'dm-english', title: 'in English', body: 'hi' });
    expect(await nextNotification(seen, 'in English')).toMatchObject({ actions: ['default', 'Open Vorn'] });
    await recordInterfaceLanguage(app().page, 'ru');
  });
});
