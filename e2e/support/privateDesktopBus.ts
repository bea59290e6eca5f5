import { execFile, spawn, type ChildProcess } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { promisify } from 'node:util';
import { randomBytes } from 'node:crypto';
import { waitFor } from './waitFor';

// A second person's desktop services: a session bus of its own with its own unlocked keyring
// (so a second app instance keeps its own session secret), notification daemon and tray
// watcher. The display stays the one of scripts/desktop-session.
const run = promisify(execFile);
const NOTIFICATION_SERVER = resolve(import.meta.dirname, '../../scripts/fake-notification-server.py');

export interface PrivateBusEnv extends Record<string, string> {
  DBUS_SESSION_BUS_ADDRESS: string;
  VORN_TEST_NOTIFY_LOG: string;
}

export interface PrivateDesktopBus {
  /** For `launchApp({ env })`, and for the notification helpers' `bus` argument. */
  env: PrivateBusEnv;
  stop(): Promise<void>;
}

async function busNameOwned(address: string, name: string): Promise<boolean> {
  try {
    const { stdout } = await run('dbus-send', [
      `--bus=${address}`,
      '--print-reply',
      '--dest=org.freedesktop.DBus',
      '/org/freedesktop/DBus',
      'org.freedesktop.DBus.NameHasOwner',
      `string:${name}`,
    ]);
    return stdout.includes('boolean true');
  } catch {
    return false;
  }
}

export async function startPrivateDesktopBus(): Promise<PrivateDesktopBus> {
  const dir = mkdtempSync(join(process.env.TMPDIR ?? tmpdir(), 'vorn-bus-'));
  const folder = (name: string) => {
    const path = join(dir, name);
    mkdirSync(path, { recursive: true, mode: 0o700 });
    return path;
  };
  const address = `unix:path=${join(dir, 'bus')}`;
  const notifyLog = join(dir, 'notify.jsonl');
  writeFileSync(notifyLog, '');
  const daemonEnv: NodeJS.ProcessEnv = {
    ...process.env,
    DBUS_SESSION_BUS_ADDRESS: address,
    HOME: folder('home'),
    XDG_DATA_HOME: folder('data'),
    XDG_RUNTIME_DIR: folder('runtime'),
  };
  const children: ChildProcess[] = [];
  const start = (command: string, args: string[]) => {
    const child = spawn(command, args, { env: daemonEnv, stdio: ['pipe', 'ignore', 'ignore'] });
    children.push(child);
    return child;
  };
  const stop = async () => {
    for (const child of children.reverse()) {
      if (child.exitCode !== null || child.signalCode !== null) continue;
      const gone = new Promise((done) => child.once('exit', done));
      child.kill();
      await gone;
    }
    rmSync(dir, { recursive: true, force: true });
  };

  try {
    start('dbus-daemon', ['--session', '--nofork', `--address=${address}`]);
    await waitFor('the private session bus', () => existsSync(join(dir, 'bus')));
    const keyring = start('gnome-keyring-daemon', ['--foreground', '--unlock', '--components=secrets']);
    keyring.stdin!.end(randomBytes(18).toString('base64'));
    await waitFor('the private keyring', () => busNameOwned(address, 'org.freedesktop.secrets'));
    start('/usr/bin/python3', [NOTIFICATION_SERVER, notifyLog]);
    await waitFor('the private notification daemon', () => busNameOwned(address, 'org.freedesktop.Notifications'));
    start('status-notifier-watcher', []);
    await waitFor('the private tray watcher', () => busNameOwned(address, 'org.kde.StatusNotifierWatcher'));
  } catch (error) {
    await stop();
    throw error;
  }
  return { env: { DBUS_SESSION_BUS_ADDRESS: address, VORN_TEST_NOTIFY_LOG: notifyLog }, stop };
}
