import { execFile } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { promisify } from 'node:util';
import type { Page } from 'playwright-core';
import { afterEach, expect, test } from 'vitest';
import { USER_SETTINGS_FILE, userSettingsKey } from '../web/shell/settings/userSettingsFile';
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
