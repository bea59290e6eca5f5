import { mkdirSync } from 'node:fs';
import { createServer } from 'node:http';
import type { AddressInfo } from 'node:net';
import { execFile } from 'node:child_process';
import { resolve } from 'node:path';
import { promisify } from 'node:util';
import { describe, expect, test } from 'vitest';
import { appForBlock } from './support/appForBlock';
import { appPerTest } from './support/appPerTest';
import { bringToFront, minimizeWindow, shownWindowOf } from './support/appWindow';
import { spawnApp, type AppProcess } from './support/launchApp';
import { invokeInPage } from './support/pageBridge';
import { waitFor } from './support/waitFor';
import { activeWindow, isViewable, pressKeys, screenshotScreen, visibleWindowsOf, windowName, windowSize } from './support/x11';

const ARTIFACTS = resolve(import.meta.dirname, '../artifacts/e2e');

/** The share of the window's pixels that are (nearly) white, from a capture of it. */
async function whiteShareOf(window: string): Promise<number> {
  const { stdout } = await promisify(execFile)('sh', [
    '-c',
    `import -window ${window} png:- | convert png:- -fuzz 6% -fill black +opaque white -format '%[fx:mean]' info:`,
  ]);
  return Number(stdout);
}

describe('start-up', () => {
  const launch = appPerTest();

  test('the window shows the page background from its first frame: none of its first frames is white', async () => {
    let app: AppProcess | undefined;
    try {
      app = spawnApp();
      const [window] = await waitFor('the main window on screen', async () => {
        const ids = await visibleWindowsOf(app!.child.pid!);
        return ids.length > 0 && ids;
      });
      const shares: number[] = [];
      for (let frame = 0; frame < 5; frame += 1) shares.push(await whiteShareOf(window));
      expect(shares.every((share) => share < 0.05), `white shares ${shares}`).toBe(true);
    } finally {
      app?.child.kill('SIGTERM');
      await app?.exited;
    }
  });

  test('the window shows the rendered front end, visible to the page', async () => {
    const app = await launch();
    await app.page.locator('#root > *').first().waitFor({ state: 'visible' });
    const window = await shownWindowOf(app);

    expect(await isViewable(window)).toBe(true);
    expect(await windowSize(window)).toEqual({ width: 1280, height: 800 });
    expect(await app.page.evaluate(() => document.visibilityState)).toBe('visible');
    mkdirSync(ARTIFACTS, { recursive: true });
    await screenshotScreen(resolve(ARTIFACTS, 'boot.png'));
  });

  test('a second start exits with 0 and brings the running window to the front', async () => {
    const app = await launch();
    const window = await shownWindowOf(app);
    await minimizeWindow(window);

    const second = spawnApp({ runtimeDir: app.runtimeDir });
    expect(await second.exited, second.output()).toEqual({ code: 0, signal: null });

    await waitFor('the window to be shown and active', async () => (await isViewable(window)) && (await activeWindow()) === window);
    expect(await visibleWindowsOf(app.child.pid!)).toEqual([window]);
  });
});

describe('the developer tools, which the window definition enables', () => {
  const app = appForBlock();

  test('F12 opens the inspector in a window of its own, Ctrl+Shift+I in the main window closes it', async () => {
    const window = await shownWindowOf(app());
    await bringToFront(window);
    await pressKeys('F12');
    const inspector = await waitFor('the inspector window', async () => (await visibleWindowsOf(app().child.pid!)).find((id) => id !== window));
    expect(await windowName(inspector)).toMatch(/DevTools$/);

    await bringToFront(window);
    await pressKeys('ctrl+shift+i');
    await waitFor('the inspector window to close', async () => !(await isViewable(inspector)));
  });
});

describe('the bridge', () => {
  const app = appForBlock();

  test.each([
    ['an own command answers its error string', 'has_session_token', { rejected: 'not_authenticated' }],
    ['an unknown name is not found', 'no_such_command', { rejected: 'Command no_such_command not found' }],
    ['names match exactly', 'Has_session_token', { rejected: 'Command Has_session_token not found' }],
    ['a granted facility command runs', 'plugin:window|show', { resolved: null }],
    [
      'a facility command outside the grant is refused',
      'plugin:window|maximize',
      { rejected: 'Command plugin:window|maximize not allowed by ACL' },
    ],
    ['an unknown facility command is refused', 'plugin:nothing|here', { rejected: 'Command plugin:nothing|here not allowed by ACL' }],
  ])('%s', async (_case, cmd, outcome) => {
    expect(await invokeInPage(app().page, cmd)).toEqual(outcome);
  });

  test('a call made while the document is still loading is answered once the channel is up', async () => {
    await app().page.addInitScript(() => {
      const page = window as Window & { earlyCall?: Promise<unknown> };
      // The first node of the new document: the bridge script has run, its channel is not up yet.
      new MutationObserver((_records, observer) => {
        observer.disconnect();
        page.earlyCall = page.__VORN__!.invoke('no_such_command').then(
          (resolved) => ({ resolved }),
          (rejected: unknown) => ({ rejected }),
        );
      }).observe(document, { childList: true, subtree: true });
    });
    await app().page.reload();
    expect(await app().page.evaluate(() => (window as Window & { earlyCall?: Promise<unknown> }).earlyCall)).toEqual({
      rejected: 'Command no_such_command not found',
    });
  });

  test('events emitted in the page reach its listeners until they unlisten', async () => {
    const seen = await app().page.evaluate(async () => {
      const bridge = window.__VORN__!;
      const events: unknown[] = [];
      const unlisten = await bridge.listen('dm:notification-clicked', (event) => events.push(event));
      await bridge.emit('dm:notification-clicked', 'mention:12:34');
      unlisten();
      await bridge.emit('dm:notification-clicked', 'after');
      return events;
    });
    expect(seen).toEqual([{ event: 'dm:notification-clicked', id: expect.any(Number), payload: 'mention:12:34' }]);
  });

  test('the reserved asset base serves the embedded files to fetch()', async () => {
    const reply = await app().page.evaluate(async () => {
      const response = await fetch(`${window.__VORN__!.assetBase}index.html`);
      return { status: response.status, type: response.headers.get('content-type'), body: await response.text() };
    });
    expect(reply).toMatchObject({ status: 200, type: 'text/html' });
    expect(reply.body).toContain('<div id="root">');
  });

  test('the page cannot navigate away from the app origin', async () => {
    const requests: string[] = [];
    const site = createServer((request, response) => {
      requests.push(request.url ?? '');
      response.end('<h1>elsewhere</h1>');
    });
    await new Promise<void>((done) => site.listen(0, '127.0.0.1', done));
    const { port } = site.address() as AddressInfo;
    try {
      await expect(app().page.goto(`http://127.0.0.1:${port}/`)).rejects.toThrow();
      expect(app().page.url()).toMatch(/^app:\/\/localhost\//);
      expect(requests).toEqual([]);
    } finally {
      site.close();
    }
  });

  test('the page knows the operating system', async () => {
    expect(await app().page.evaluate(() => window.__VORN__!.os)).toMatchObject({ type: 'linux', platform: 'linux' });
  });
});
