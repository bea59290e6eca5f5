import type { TestContext } from 'vitest';
import type { RunningApp } from './launchApp';
import { waitFor } from './waitFor';
import { activate, activeWindow, isViewable, minimize, visibleWindowsOf } from './x11';

/** The X window of the app's main window, once it is on screen. */
export async function shownWindowOf(app: RunningApp): Promise<string> {
  const [window] = await waitFor('the main window on screen', async () => {
    const ids = await visibleWindowsOf(app.child.pid!);
    return ids.length > 0 && ids;
  });
  return window;
}

/** Waits until the window is shown and has the focus. */
export function waitForFront(window: string): Promise<true> {
  return waitFor('the window to be shown and active', async () => (await isViewable(window)) && (await activeWindow()) === window);
}

/** Brings the window back and activates it through the window manager, asking again until it is. */
export function bringToFront(window: string): Promise<true> {
  return waitFor('the window to be shown and active', async () => {
    await activate(window);
    return (await isViewable(window)) && (await activeWindow()) === window;
  });
}

/**
 * Minimises the window through the window manager, asking again until it is: a request sent
 * before the manager has taken the window, or right after a click, may be lost.
 */
export function minimizeWindow(window: string): Promise<true> {
  return waitFor('the window to be minimised', async () => {
    await minimize(window);
    return !(await isViewable(window));
  });
}

/** For afterEach: prints the app's output when the test failed. */
export function reportOutputOnFailure(context: TestContext, app: RunningApp | undefined) {
  if (app && context.task.result?.state === 'fail') console.error(`vorn output:\n${app.output()}`);
}
