import { execFile } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { promisify } from 'node:util';
import { waitFor } from './waitFor';

// The session's fake notification daemon (scripts/fake-notification-server.py): its log of
// Notify calls and its click.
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

export function loggedNotifications(): LoggedNotification[] {
  const log = process.env.VORN_TEST_NOTIFY_LOG;
  if (!log) throw new Error('VORN_TEST_NOTIFY_LOG is not set: run inside scripts/desktop-session');
  return readFileSync(log, 'utf8')
    .split('\n')
    .filter((line) => line.trim())
    .map((line) => JSON.parse(line) as LoggedNotification);
}

/** The first notification logged after the first `seen` ones whose summary is `summary`. */
export function nextNotification(seen: number, summary: string): Promise<LoggedNotification> {
  return waitFor(`a notification "${summary}"`, () =>
    loggedNotifications()
      .slice(seen)
      .find((notification) => notification.summary === summary),
  );
}

/** Clicks the notification: the daemon emits ActionInvoked(id, "default"), then closes it. */
export async function clickNotification(id: number): Promise<void> {
  await run('dbus-send', [
    '--session',
    '--print-reply',
    '--dest=org.freedesktop.Notifications',
    '/org/freedesktop/Notifications',
    'chat.vorn.test.Notifications.Click',
    `uint32:${id}`,
  ]);
}
