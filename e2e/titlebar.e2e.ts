import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { beforeAll, describe, expect, test } from 'vitest';
import { appForBlock } from './support/appForBlock';
import { bringToFront, shownWindowOf } from './support/appWindow';
import type { RunningApp } from './support/launchApp';
import { invokeInPage } from './support/pageBridge';
import { waitFor } from './support/waitFor';
import { isViewable, wmState } from './support/x11';

const run = promisify(execFile);

async function windowOrigin(window: string): Promise<{ x: number; y: number }> {
  const { stdout } = await run('xdotool', ['getwindowgeometry', '--shell', window]);
  const value = (name: string) => Number(new RegExp(`^${name}=(-?\\d+)$`, 'm').exec(stdout)?.[1]);
  return { x: value('X'), y: value('Y') };
}

/** A real press, move and release of the pointer, as the window manager sees a drag. */
async function dragPointer(from: { x: number; y: number }, by: { x: number; y: number }): Promise<void> {
  await run('xdotool', ['mousemove', String(from.x), String(from.y), 'mousedown', '1']);
  for (let step = 1; step <= 10; step += 1) {
    await run('xdotool', ['mousemove', String(from.x + (by.x * step) / 10), String(from.y + (by.y * step) / 10)]);
  }
  await run('xdotool', ['mouseup', '1']);
}

const isMaximized = async (app: RunningApp) => (await invokeInPage(app.page, 'plugin:window|is_maximized', { label: 'main' })) as { resolved: boolean };

// The main window has no frame on any system: on Linux the page draws the window buttons too.
describe('the title bar on Linux', () => {
  const app = appForBlock();
  let window: string;

  beforeAll(async () => {
    await app().page.getByTestId('login-form').waitFor({ state: 'visible' });
    window = await shownWindowOf(app());
    await waitFor('the boot overlay to be gone', () => app().page.evaluate(() => !document.getElementById('boot-overlay')));
  });

  test('shows minimise, maximise and close, named in the interface language', async () => {
    const labels = await app().page.locator('.TitleBar .WindowButton').evaluateAll((buttons) => buttons.map((b) => b.getAttribute('aria-label')));
    expect(labels).toEqual(['Свернуть', 'Развернуть', 'Закрыть']);
  });

  test('turns the close button red under the pointer', async () => {
    const close = app().page.locator('.TitleBar').getByRole('button', { name: 'Закрыть', exact: true });
    const red = await app().page.evaluate(() => {
      const probe = document.createElement('div');
      probe.style.background = 'var(--error-color)';
      document.body.append(probe);
      const colour = getComputedStyle(probe).backgroundColor;
      probe.remove();
      return colour;
    });
    await close.hover();
    await expect.poll(() => close.evaluate((button) => getComputedStyle(button).backgroundColor)).toBe(red);
    await app().page.mouse.move(0, 300);
  });

  test('moves the window when its free part is dragged', async () => {
    const before = await windowOrigin(window);
    const bar = (await app().page.locator('.TitleBar-drag').boundingBox())!;
    await dragPointer({ x: before.x + bar.x + 200, y: before.y + bar.y + bar.height / 2 }, { x: 150, y: 90 });
    await waitFor('the window to move', async () => {
      const after = await windowOrigin(window);
      return after.x === before.x + 150 && after.y === before.y + 90;
    });
  });

  test('maximises and restores the window, naming the button after what it will do', async () => {
    const bar = app().page.locator('.TitleBar');
    await bar.getByRole('button', { name: 'Развернуть', exact: true }).click();
    await waitFor('the window to be maximised', async () => (await isMaximized(app())).resolved);
    await bar.getByRole('button', { name: 'Восстановить', exact: true }).click();
    await waitFor('the window to be restored', async () => !(await isMaximized(app())).resolved);
    await bar.getByRole('button', { name: 'Развернуть', exact: true }).waitFor({ state: 'visible' });
  });

  test('minimises the window', async () => {
    await app().page.locator('.TitleBar').getByRole('button', { name: 'Свернуть', exact: true }).click();
    await waitFor('the window to be minimised', async () => (await wmState(window)) === 'Iconic');
    await bringToFront(window);
  });

  test('hides the window to the tray on close, as the setting asks by default', async () => {
    await app().page.locator('.TitleBar').getByRole('button', { name: 'Закрыть', exact: true }).click();
    await waitFor('the window to be hidden', async () => !(await isViewable(window)));
    expect(app().child.exitCode).toBeNull();
  });
});
