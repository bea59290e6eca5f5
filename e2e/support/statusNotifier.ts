import { execFile, spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { resolve } from 'node:path';
import { promisify } from 'node:util';
import { waitFor } from './waitFor';

// The tray as a desktop's tray host sees it: StatusNotifierItems over D-Bus, read and
// clicked by status-notifier.py (the system Python has the D-Bus bindings).
const run = promisify(execFile);
const PYTHON = '/usr/bin/python3';
const SCRIPT = resolve(import.meta.dirname, 'status-notifier.py');

export interface TrayItem {
  service: string;
  path: string;
  pid: number;
}

export interface TrayMenuEntry {
  id: number;
  label: string;
  type: string;
  enabled: boolean;
  visible: boolean;
}

interface Pixmap {
  width: number;
  height: number;
  argb: string;
}

async function statusNotifier<T>(...args: string[]): Promise<T> {
  const { stdout } = await run(PYTHON, [SCRIPT, ...args]);
  return (stdout.trim() ? JSON.parse(stdout) : undefined) as T;
}

/**
 * Registers a tray host with the session's StatusNotifierWatcher, as a desktop's panel does.
 * Qt exports its tray icons as StatusNotifierItems only when a host is there at its start.
 */
export async function startTrayHost(): Promise<{ stop(): Promise<void> }> {
  const host = spawn(PYTHON, [SCRIPT, 'host'], { stdio: ['pipe', 'pipe', 'inherit'] });
  const exited = new Promise((done) => host.on('exit', done));
  const lines = createInterface({ input: host.stdout! });
  await new Promise<void>((ready, failed) => {
    lines.on('line', (line) => line === 'ready' && ready());
    host.on('exit', (code) => failed(new Error(`the tray host exited with ${code}`)));
  });
  return {
    async stop() {
      host.stdin!.end();
      await exited;
    },
  };
}

/** The tray item that the process `pid` registered. */
export function trayItemOf(pid: number): Promise<TrayItem> {
  return waitFor(`a tray item of process ${pid}`, async () =>
    (await statusNotifier<TrayItem[]>('items')).find((item) => item.pid === pid),
  );
}

export function trayProperties(item: TrayItem): Promise<Record<string, unknown> & { Menu: string; IconPixmap: Pixmap[] }> {
  return statusNotifier('item', item.service, item.path);
}

export async function trayMenu(item: TrayItem): Promise<TrayMenuEntry[]> {
  const { Menu } = await trayProperties(item);
  return statusNotifier('menu', item.service, Menu);
}

export async function clickTrayMenu(item: TrayItem, label: string): Promise<void> {
  const { Menu } = await trayProperties(item);
  const entry = (await statusNotifier<TrayMenuEntry[]>('menu', item.service, Menu)).find((e) => e.label === label);
  if (!entry) throw new Error(`no tray menu entry "${label}"`);
  await statusNotifier('click', item.service, Menu, String(entry.id));
}

/** A left click on the icon. */
export async function activateTray(item: TrayItem): Promise<void> {
  await statusNotifier('activate', item.service, item.path);
}

/** The colour ("#rrggbb") of most opaque pixels of the icon's largest image. */
export async function trayIconMainColour(item: TrayItem): Promise<string> {
  const { IconPixmap } = await trayProperties(item);
  const largest = [...IconPixmap].sort((a, b) => b.width * b.height - a.width * a.height)[0];
  const argb = Buffer.from(largest.argb, 'base64');
  const counts = new Map<string, number>();
  for (let at = 0; at < argb.length; at += 4) {
    if (argb[at] !== 0xff) continue;
    const colour = `#${argb.subarray(at + 1, at + 4).toString('hex')}`;
    counts.set(colour, (counts.get(colour) ?? 0) + 1);
  }
  return [...counts].sort((a, b) => b[1] - a[1])[0][0];
}
