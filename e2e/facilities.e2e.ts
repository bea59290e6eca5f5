import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { beforeAll, describe, expect, test } from 'vitest';
import { appForBlock } from './support/appForBlock';
import { appPerTest } from './support/appPerTest';
import type { RunningApp } from './support/launchApp';
import { bringToFront, shownWindowOf } from './support/appWindow';
import { invokeForValue, invokeInPage, recordEvents } from './support/pageBridge';
import { waitFor } from './support/waitFor';
import { isViewable, windowSize } from './support/x11';

describe('the store facility', () => {
  const launch = appPerTest();

  test('the page reads user-settings.json after the program started again', async () => {
    const dataHome = mkdtempSync(join(tmpdir(), 'vorn-store-'));
    const record = { ui: { language: 'en', recentEmojis: ['🎉'] }, livekit: { microphoneVolume: 150 } };

    let app = await launch({ env: { XDG_DATA_HOME: dataHome } });
    const rid = await invokeForValue<number>(app.page, 'plugin:store|load', { path: 'user-settings.json' });
    expect(await invokeForValue(app.page, 'plugin:store|get', { rid, key: 'user_settings_1' })).toEqual([null, false]);
    await invokeForValue(app.page, 'plugin:store|set', { rid, key: 'user_settings_1', value: record });
    await invokeForValue(app.page, 'plugin:store|save', { rid });
    expect(await invokeForValue(app.page, 'plugin:store|load', { path: 'user-settings.json' })).toBe(rid);
    await app.stop();

    const file = join(dataHome, 'chat.vorn.app', 'user-settings.json');
    expect(JSON.parse(readFileSync(file, 'utf8'))).toEqual({ user_settings_1: record });

    app = await launch({ env: { XDG_DATA_HOME: dataHome } });
    const reopened = await invokeForValue<number>(app.page, 'plugin:store|load', { path: 'user-settings.json' });
    expect(await invokeForValue(app.page, 'plugin:store|get', { rid: reopened, key: 'user_settings_1' })).toEqual([record, true]);
  });

  // Each way out is the orderly one: a signal (a logout, `kill`) too ends the loop rather than the process.
  test.each([
    // The page goes with the program, maybe before the answer.
    ['its own exit', (app: RunningApp) => invokeInPage(app.page, 'plugin:process|exit', { code: 0 }).catch(() => undefined)],
    ['SIGTERM', (app: RunningApp) => app.child.kill('SIGTERM')],
    // Only a window on screen can be closed; one the page has not shown yet stays open.
    [
      'its window closing',
      async (app: RunningApp) => {
        await shownWindowOf(app);
        await invokeInPage(app.page, 'plugin:window|close', { label: 'main' }).catch(() => undefined);
      },
    ],
  ])('the window comes back with the size and position it had when the program ended by %s', async (_way, end) => {
    const dataHome = mkdtempSync(join(tmpdir(), 'vorn-window-state-'));
    let app = await launch({ env: { XDG_DATA_HOME: dataHome } });
    await invokeForValue(app.page, 'plugin:window|set_size', { label: 'main', value: { Logical: { width: 1000, height: 720 } } });
    await invokeForValue(app.page, 'plugin:window|set_position', { label: 'main', value: { Logical: { x: 120, y: 90 } } });
    await waitFor('the window moved', async () => {
      const position = await invokeForValue<{ x: number; y: number }>(app.page, 'plugin:window|outer_position', { label: 'main' });
      return position.x === 120 && position.y === 90;
    });
    await end(app);
    expect(await app.exited).toEqual({ code: 0, signal: null });
    expect(JSON.parse(readFileSync(join(dataHome, 'chat.vorn.app', '.window-state.json'), 'utf8'))).toEqual({
      main: { width: 1000, height: 720, x: 120, y: 90, maximized: false },
    });
    await app.stop();

    app = await launch({ env: { XDG_DATA_HOME: dataHome } });
    expect(await invokeForValue(app.page, 'plugin:window|inner_size', { label: 'main' })).toEqual({ width: 1000, height: 720 });
    expect(await invokeForValue(app.page, 'plugin:window|outer_position', { label: 'main' })).toEqual({ x: 120, y: 90 });
  });

  test('a store path outside the data folder is refused', async () => {
    const app = await launch();
    for (const path of ['../user-settings.json', '/etc/passwd', 'a/../../b.json', '']) {
      expect(await invokeInPage(app.page, 'plugin:store|load', { path })).toEqual({
        rejected: `the store path ${path} is outside the app's data folder`,
      });
    }
  });
});

describe('facility calls of the page', () => {
  const app = appForBlock();
  beforeAll(async () => {
    await shownWindowOf(app());
  });

  test.each([
    ['a window command outside the grant', 'plugin:window|maximize', {}, 'Command plugin:window|maximize not allowed by ACL'],
    ['the window-state facility', 'plugin:window-state|save_window_state', {}, 'Command plugin:window-state|save_window_state not allowed by ACL'],
    ['opening a path', 'plugin:opener|open_path', { path: '/etc' }, 'Command plugin:opener|open_path not allowed by ACL'],
    ['a file address', 'plugin:opener|open_url', { url: 'file:///etc/passwd' }, 'Not allowed to open url file:///etc/passwd'],
    ['a script address', 'plugin:opener|open_url', { url: 'javascript:alert(1)' }, 'Not allowed to open url javascript:alert(1)'],
    ['a granted command this shell does not offer', 'plugin:menu|new', {}, 'Command plugin:menu|new is not supported'],
  ])('%s is refused with its exact text', async (_case, cmd, args, text) => {
    expect(await invokeInPage(app().page, cmd, args)).toEqual({ rejected: text });
  });

  test('the application and the system describe themselves', async () => {
    expect(await invokeForValue(app().page, 'plugin:app|name')).toBe('vorn');
    expect(await invokeForValue(app().page, 'plugin:app|version')).toBe('0.2.37');
    expect(await invokeForValue(app().page, 'plugin:app|identifier')).toBe('chat.vorn.app');
    expect(await invokeForValue(app().page, 'plugin:os|os_type')).toBe('linux');
    expect(await invokeForValue(app().page, 'plugin:os|platform')).toBe('linux');
  });

  test('an event the page emits through the shell reaches its listeners', async () => {
    const seen = await recordEvents(app().page, 'server-event:notification-clicked');
    await invokeForValue(app().page, 'plugin:event|emit', { event: 'server-event:notification-clicked', payload: '42' });
    await waitFor('the event to arrive', async () => (await seen()).length > 0);
    expect(await seen()).toEqual(['42']);
  });

  test('the window takes the size, minimum size and position the page sets, in physical pixels', async () => {
    const xWindow = await shownWindowOf(app());
    const resizes = await recordEvents(app().page, 'window:resized');
    expect(await invokeForValue(app().page, 'plugin:window|scale_factor')).toBe(1);
    await invokeForValue(app().page, 'plugin:window|set_size', { label: 'main', value: { Physical: { width: 900, height: 700 } } });
    await waitFor('the resize to reach the page', async () => {
      const sizes = (await resizes()) as Array<{ width: number; height: number }>;
      return sizes.some((size) => size.width === 900 && size.height === 700);
    });
    expect(await invokeForValue(app().page, 'plugin:window|inner_size', { label: 'main' })).toEqual({ width: 900, height: 700 });
    await waitFor('the X window at 900 x 700', async () => (await windowSize(xWindow)).width === 900);
    expect(await windowSize(xWindow)).toEqual({ width: 900, height: 700 });

    await invokeForValue(app().page, 'plugin:window|set_min_size', { label: 'main', value: { Logical: { width: 918, height: 640 } } });
    await waitFor('the window grown to its minimum width', async () => {
      const size = await invokeForValue<{ width: number }>(app().page, 'plugin:window|inner_size', { label: 'main' });
      return size.width === 918;
    });
    await invokeForValue(app().page, 'plugin:window|set_min_size', { label: 'main', value: { Logical: { width: 527, height: 640 } } });

    await invokeForValue(app().page, 'plugin:window|set_position', { label: 'main', value: { Physical: { x: 40, y: 60 } } });
    await waitFor('the window moved to (40, 60)', async () => {
      const position = await invokeForValue<{ x: number; y: number }>(app().page, 'plugin:window|outer_position', { label: 'main' });
      return position.x === 40 && position.y === 60;
    });
    expect(await invokeForValue(app().page, 'plugin:window|current_monitor', { label: 'main' })).toMatchObject({
      scaleFactor: 1,
      position: { x: 0, y: 0 },
      size: { width: 1920, height: 1080 },
    });
  });

  test('the window is minimised, restored, maximised and restored again', async () => {
    const xWindow = await shownWindowOf(app());
    await invokeForValue(app().page, 'plugin:window|minimize', { label: 'main' });
    await waitFor('the window to be minimised', async () => !(await isViewable(xWindow)));
    // The page cannot undo a minimise (nothing of it needs to); the user does, through the desktop.
    await bringToFront(xWindow);

    await invokeForValue(app().page, 'plugin:window|toggle_maximize', { label: 'main' });
    await waitFor('the window to be maximised', () => invokeForValue<boolean>(app().page, 'plugin:window|is_maximized', { label: 'main' }));
    await invokeForValue(app().page, 'plugin:window|toggle_maximize', { label: 'main' });
    await waitFor('the window to be restored', async () => !(await invokeForValue<boolean>(app().page, 'plugin:window|is_maximized', { label: 'main' })));
  });
});
