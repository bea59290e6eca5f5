import { invoke } from '../platform/bridge/bindings';

/** What a notifier asks to show. The target is what a click opens (see the notification click routing). */
export interface NotificationRequest {
  title: string;
  body: string;
  /** A conversation id, "mention:<server>:<channel>" or "server-event:<server>". */
  target: string;
  /** A PNG "data:" address. */
  icon?: string;
}

/**
 * Shows a notification through the shell's own notifier (freedesktop notifications on Linux).
 * The shell brings the window to the front on a click and emits "dm:notification-clicked" with
 * the target, which the click routing opens.
 */
export async function showDesktopNotification({ title, body, target, icon }: NotificationRequest): Promise<void> {
  await invoke('send_dm_notification', { channelId: target, title, body, ...(icon && { iconDataUri: icon }) });
}
