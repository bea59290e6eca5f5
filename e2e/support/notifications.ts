import { execFile } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { promisify } from 'node:util';
import type { PrivateBusEnv } from './privateDesktopBus';
import { waitFor } from './waitFor';

// A fake notification daemon (scripts/fake-notification-server.py): its log of Notify calls
// and its click. Without `bus`, the one of scripts/desktop-session's own session bus.
const run = promisify(execFile);

export interface LoggedNotification {
  id: number;
  app_name: string;
  replaces_id: number;
  summary: string;
  body: string;
  actions: string[];
  hints: Record<string, unknown>;
  expire_timeout: number;
}

export function loggedNotifications(bus?: PrivateBusEnv): LoggedNotification[] {
  const log = bus?.VORN_TEST_NOTIFY_LOG ?? process.env.VORN_TEST_NOTIFY_LOG;
  if (!log) throw new Error('VORN_TEST_NOTIFY_LOG is not set: run inside scripts/desktop-session');
  return readFileSync(log, 'utf8')
    .split('\n')
    .filter((line) => line.trim())
    .map((line) => JSON.parse(line) as LoggedNotification);
}

/** The first notification logged after the first `seen` ones whose summary is `summary`. */
export function nextNotification(seen: number, summary: string, bus?: PrivateBusEnv): Promise<LoggedNotification> {
  return waitFor(`a notification "${summary}"`, () =>
    loggedNotifications(bus)
      .slice(seen)
      .find((notification) => notification.summary === summary),
  );
}

/** Clicks the notification: the daemon emits ActionInvoked(id, "default"), then closes it. */
export async function clickNotification(id: number, bus?: PrivateBusEnv): Promise<void> {
  await run('dbus-send', [
    bus ? `--bus=${bus.DBUS_SESSION_BUS_ADDRESS}` : '--session',
    '--print-reply',
    '--dest=org.freedesktop.Notifications',
    '/org/freedesktop/Notifications',
    'chat.vorn.test.Notifications.Click',
    `uint32:${id}`,
  ]);
}
