import { execFile } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import type { AddressInfo } from 'node:net';
import { join } from 'node:path';
import { promisify } from 'node:util';
import type { Page } from 'playwright-core';
import { afterEach, expect, onTestFinished, test } from 'vitest';
import { USER_SETTINGS_FILE, userSettingsKey } from '../web/platform/settings/userSettingsFile';
import { launchApp, type RunningApp } from './support/launchApp';
import { loadProbe } from './support/pageProbe';
import { waitFor } from './support/waitFor';
import { shownWindowOf } from './support/appWindow';

const PROBE = 'vornWebShellProbe';
const USER = '1000000000000000001';

type Probe = {
  useUserSettingsStore: { getState(): Record<string, any> };
  startUserSettingsHydration(userId: string): Promise<void>;
  applyTheme(scheme: 'dark' | 'light'): void;
  syncWindowBackground(): Promise<void>;
  changeLanguage(language: 'ru' | 'en'): Promise<void>;
  installEngineLocaleRecording(): void;
};

let app: RunningApp | undefined;
afterEach(async () => {
  await app?.stop();
  app = undefined;
});

async function withProbe(page: Page) {
  await loadProbe(page, 'webShellProbe.ts', PROBE);
  return <T>(body: (probe: Probe, userId: string, argument?: string) => T | Promise<T>, argument?: string) =>
    page.evaluate(
      ([name, userId, source, value]) =>
        new Function('probe', 'userId', 'argument', `return (${source})(probe, userId, argument)`)(
          (window as any)[name],
          userId,
          value,
        ),
      [PROBE, USER, body.toString(), argument] as const,
    ) as Promise<T>;
}

test('settings written through the page come back after a restart', async () => {
  app = await launchApp();
  let inPage = await withProbe(app.page);
  await inPage(async (probe, userId) => {
    await probe.startUserSettingsHydration(userId);
    probe.useUserSettingsStore.getState().setCloseToTray(true);
    probe.useUserSettingsStore.getState().pushRecentEmoji('🙂');
  });
  // Saves are written as they happen: the kill comes once both are on disk.
  const dataHome = app.dataHome;
  const file = join(dataHome, 'chat.vorn.app', USER_SETTINGS_FILE);
  await waitFor('both settings saved', () => {
    const ui = existsSync(file) && JSON.parse(readFileSync(file, 'utf8'))[userSettingsKey(USER)]?.ui;
    return ui?.closeToTray === true && ui.recentEmojis?.[0] === '🙂';
  });
  await app.stop();

  app = await launchApp({ env: { XDG_DATA_HOME: dataHome } });
  inPage = await withProbe(app.page);
  const restored = await inPage(async (probe, userId) => {
    await probe.startUserSettingsHydration(userId);
    const { ui } = probe.useUserSettingsStore.getState().settings;
    return { closeToTray: ui.closeToTray, recentEmojis: ui.recentEmojis };
  });
  expect(restored).toEqual({ closeToTray: true, recentEmojis: ['🙂'] });
});

const pixel = promisify(execFile);
async function windowPixel(windowId: string): Promise<string> {
  const { stdout } = await pixel('import', ['-window', windowId, '-crop', '1x1+600+400', '+repage', '-depth', '8', 'txt:-']);
  return /#([0-9A-F]{6})/i.exec(stdout)![1]!.toUpperCase();
}

test('switching the theme gives the window the palette background', async () => {
  app = await launchApp();
  const window = await shownWindowOf(app);
  const inPage = await withProbe(app.page);
  // With the page drawing nothing, what shows is the window's own background (a dark
  // color-scheme would have the engine paint its own dark canvas instead).
  await app.page.addStyleTag({
    content: ':root { color-scheme: normal !important; } * { visibility: hidden !important; background: transparent !important; }',
  });

  for (const [scheme, colour] of [['light', 'F4F7FA'], ['dark', '262626']] as const) {
    await inPage(async (probe, _userId, wanted) => {
      probe.applyTheme(wanted as 'dark' | 'light');
      await probe.syncWindowBackground();
    }, scheme);
    await waitFor(`the ${scheme} background`, async () => (await windowPixel(window)) === colour, 15_000);
  }
});

/** A listener that records the Accept-Language of the page's requests; the app is started with it as its API address, the one kind of origin the page may reach. */
async function languageListener() {
  let acceptLanguage: string | undefined;
  const listener = createServer((request, response) => {
    acceptLanguage = request.headers['accept-language'];
    response.writeHead(204, { 'Access-Control-Allow-Origin': '*' }).end();
  });
  await new Promise<void>((done) => listener.listen(0, '127.0.0.1', done));
  const url = `http://127.0.0.1:${(listener.address() as AddressInfo).port}`;
  /** The page's locale, and the Accept-Language its requests carry. */
  const engineLanguage = async (page: Page) => {
    acceptLanguage = undefined;
    const locale = await page.evaluate(async (target) => {
      await fetch(target);
      return navigator.language;
    }, `${url}/`);
    return { locale, acceptLanguage };
  };
  return { url, engineLanguage, close: () => void listener.close() };
}

test('the engine speaks Russian at first, and from the next start the language the interface switched to', async () => {
  const language = await languageListener();
  onTestFinished(language.close);
  app = await launchApp({ apiUrl: language.url });
  expect(await language.engineLanguage(app.page)).toEqual({ locale: 'ru-RU', acceptLanguage: 'ru-RU,ru;q=0.9,en;q=0.8' });

  const inPage = await withProbe(app.page);
  await inPage(async (probe) => {
    probe.installEngineLocaleRecording();
    await probe.changeLanguage('en');
  });
  const dataHome = app.dataHome;
  const record = join(dataHome, 'chat.vorn.app', 'locale.json');
  await waitFor('the language recorded', () => existsSync(record) && JSON.parse(readFileSync(record, 'utf8')).language === 'en');
  await app.stop();

  app = await launchApp({ apiUrl: language.url, env: { XDG_DATA_HOME: dataHome } });
  expect(await language.engineLanguage(app.page)).toEqual({ locale: 'en-US', acceptLanguage: 'en-US,en;q=0.9,ru;q=0.8' });
});
