import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { appForBlock } from './support/appForBlock';
import { minimizeWindow, shownWindowOf, waitForFront } from './support/appWindow';
import { invokeInPage, recordEvents, recordInterfaceLanguage } from './support/pageBridge';
import {
  activateTray,
  clickTrayMenu,
  startTrayHost,
  trayIconMainColour,
  trayItemOf,
  trayMenu,
  trayProperties,
  type TrayItem,
} from './support/statusNotifier';
import { waitFor } from './support/waitFor';
import { wmState } from './support/x11';

// Qt decides at start whether a tray host is there; this file's first app starts without one.
describe('without a tray host', () => {
  const app = appForBlock();

  test('hiding the window minimises it instead, as nothing could bring it back', async () => {
    const window = await shownWindowOf(app());
    expect(await invokeInPage(app().page, 'plugin:window|hide', { label: 'main' })).toEqual({ resolved: null });
    await waitFor('the window to be minimised', async () => (await wmState(window)) === 'Iconic');
  });
});

describe('with a tray host', () => {
  let host: { stop(): Promise<void> };
  let tray: TrayItem;
  let window: string;
  // Registered before the app's hooks: the host starts before the app and, as after-hooks run in
  // reverse, stops after it.
  beforeAll(async () => {
    host = await startTrayHost();
  });
  afterAll(async () => {
    await host?.stop();
  });
  const app = appForBlock();
  beforeAll(async () => {
    window = await shownWindowOf(app());
    tray = await trayItemOf(app().child.pid!);
  });

  test('the tray icon shows the window icon and the menu', async () => {
    expect(await trayIconMainColour(tray)).toBe('#1a1a1a');
    expect(await trayMenu(tray)).toEqual([
      { id: expect.any(Number), label: 'Открыть Vorn', type: 'standard', enabled: true, visible: true },
      { id: expect.any(Number), label: 'Настройки', type: 'standard', enabled: true, visible: true },
      { id: expect.any(Number), label: '', type: 'separator', enabled: true, visible: true },
      { id: expect.any(Number), label: 'Выход', type: 'standard', enabled: true, visible: true },
    ]);
  });

  test('the tray item carries the product name as its title and tooltip', async () => {
    const { Title, ToolTip } = await trayProperties(tray);
    expect(Title).toBe('Vorn');
    // (icon name, icon pixmaps, title, text)
    expect((ToolTip as unknown[])[2]).toBe('Vorn');
  });

  test('a left click brings the minimised window to the front', async () => {
    await minimizeWindow(window);
    await activateTray(tray);
    await waitForFront(window);
  });

  test('hidden to the tray, the window stays hidden until "Открыть Vorn"', async () => {
    expect(await invokeInPage(app().page, 'plugin:window|hide', { label: 'main' })).toEqual({ resolved: null });
    await waitFor('the window to be hidden', async () => (await wmState(window)) === 'Withdrawn');
    // A call through the main thread, after the shell's own check of the hide: still hidden, not minimised.
    await invokeInPage(app().page, 'no_such_command');
    expect(await wmState(window)).toBe('Withdrawn');
    await clickTrayMenu(tray, 'Открыть Vorn');
    await waitForFront(window);
  });

  test('"Настройки" brings the hidden window forward and tells the page to open the settings', async () => {
    const settingsRequests = await recordEvents(app().page, 'tray:open-settings');
    expect(await invokeInPage(app().page, 'plugin:window|hide', { label: 'main' })).toEqual({ resolved: null });
    await waitFor('the window to be hidden', async () => (await wmState(window)) === 'Withdrawn');

    await clickTrayMenu(tray, 'Настройки');
    await waitForFront(window);
    await waitFor('the event in the page', async () => (await settingsRequests()).length > 0);
    expect(await settingsRequests()).toEqual([null]);
  });

  test('the menu follows the interface language the page records, at once', async () => {
    await recordInterfaceLanguage(app().page, 'en');
    const labels = async () => (await trayMenu(tray)).map((item) => item.label);
    await waitFor('the English menu', async () => (await labels())[0] === 'Open Vorn');
    expect(await labels()).toEqual(['Open Vorn', 'Settings', '', 'Quit']);
    const settingsRequests = await recordEvents(app().page, 'tray:open-settings');
    await clickTrayMenu(tray, 'Settings');
    await waitFor('the event in the page', async () => (await settingsRequests()).length > 0);

    await recordInterfaceLanguage(app().page, 'ru');
    await waitFor('the Russian menu', async () => (await labels())[0] === 'Открыть Vorn');
    expect(await labels()).toEqual(['Открыть Vorn', 'Настройки', '', 'Выход']);
  });

  test.each([
    ['mic-on', '#f95e1f'],
    ['mic-off', '#ffffff'],
    ['default', '#1a1a1a'],
    ['mic-on', '#f95e1f'],
    ['MIC-ON', '#1a1a1a'],
    ['mic-off', '#ffffff'],
    ['', '#1a1a1a'],
  ])('set_tray_icon "%s" shows %s', async (icon, colour) => {
    expect(await invokeInPage(app().page, 'set_tray_icon', { icon })).toEqual({ resolved: null });
    await waitFor(`the tray icon in ${colour}`, async () => (await trayIconMainColour(tray)) === colour);
  });

  test('"Выход" ends the program with exit code 0', async () => {
    await clickTrayMenu(tray, 'Выход');
    expect(await app().exited).toEqual({ code: 0, signal: null });
  });
});
