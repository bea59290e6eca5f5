import { execFile } from 'node:child_process';
import { promisify } from 'node:util';

// The desktop as the window manager sees it, through xdotool and xwininfo on $DISPLAY.
const run = promisify(execFile);

async function output(command: string, args: string[]): Promise<string> {
  try {
    return (await run(command, args)).stdout.trim();
  } catch {
    return '';
  }
}

/** The window ids the process has mapped (shown), if any. */
export async function visibleWindowsOf(pid: number): Promise<string[]> {
  const ids = await output('xdotool', ['search', '--onlyvisible', '--pid', String(pid)]);
  return ids ? ids.split('\n') : [];
}

export async function isViewable(windowId: string): Promise<boolean> {
  return (await output('xwininfo', ['-id', windowId])).includes('Map State: IsViewable');
}

export async function windowName(windowId: string): Promise<string> {
  return output('xdotool', ['getwindowname', windowId]);
}

export async function activeWindow(): Promise<string> {
  return output('xdotool', ['getactivewindow']);
}

export async function minimize(windowId: string): Promise<void> {
  await run('xdotool', ['windowminimize', windowId]);
}

/**
 * Asks the window manager to bring the window back and activate it, as a task bar's click
 * does. A request the window manager is not ready for is lost: callers ask until it shows.
 */
export async function activate(windowId: string): Promise<void> {
  await output('xdotool', ['windowactivate', windowId]);
}

/** Real key presses (xdotool names, "ctrl+shift+i") to whichever window has the focus. */
export async function pressKeys(keys: string): Promise<void> {
  await run('xdotool', ['key', keys]);
}

export async function screenshotScreen(path: string): Promise<void> {
  await run('import', ['-window', 'root', path]);
}

export async function windowSize(windowId: string): Promise<{ width: number; height: number }> {
  const shell = await output('xdotool', ['getwindowgeometry', '--shell', windowId]);
  const value = (name: string) => Number(new RegExp(`^${name}=(\\d+)$`, 'm').exec(shell)?.[1]);
  return { width: value('WIDTH'), height: value('HEIGHT') };
}

/** The window manager's state of a client window: "Normal", "Iconic" (minimised) or "Withdrawn" (hidden). */
export async function wmState(windowId: string): Promise<string> {
  const state = await output('xprop', ['-id', windowId, 'WM_STATE']);
  return /window state: (\w+)/.exec(state)?.[1] ?? 'Withdrawn';
}
