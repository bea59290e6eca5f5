import { serverNotificationSetting } from '../data/notifications/notificationSettings';
import type { ServerChannel } from '../data/stores/useChannelsStore';
import { useServersStore } from '../data/stores/useServersStore';
import { useChannelInboxStore, type ChannelInboxEntry } from '../data/sync/useChannelInboxStore';
import { ChannelType, findChannel, listServerChannels } from '../servers/channels';
import { isInDesktopShell } from '../platform/bridge/platform';
import { t } from '../platform/i18n/i18n';
import { useUserSettingsStore } from '../platform/settings/useUserSettingsStore';
import { isViewingChannel } from './appWindowFocus';
import { showDesktopNotification } from './desktopToast';
import { lastMessageOf, type LastMessage } from './lastMessage';
import { NotificationSound } from './notificationSound';
import { serverAlert, takeChanges } from './notifierDecisions';

const PREFIX = 'mentionNotifier';
const sound = new NotificationSound(PREFIX);
const flags = new Map<string, boolean>();
const channelsByServer = new Map<string, ServerChannel[]>();
const channelLoads = new Map<string, Promise<ServerChannel[] | undefined>>();
let armed = false;
let unsubscribe: (() => void) | null = null;

const mentionFlags = (entries: Record<string, ChannelInboxEntry>): Array<[string, boolean]> =>
  Object.values(entries).map((entry) => [entry.id, entry.hasUnreadMentions]);

const withRooms = (channels: readonly ServerChannel[]): ServerChannel[] => channels.flatMap((channel) => [channel, ...(channel.children ?? [])]);

/** The server's channel list, loaded once per server at a time. */
function loadChannels(serverId: string): Promise<ServerChannel[] | undefined> {
  const loading = channelLoads.get(serverId);
  if (loading) return loading;
  const started = listServerChannels(serverId)
    .then((channels) => {
      if (channelLoads.get(serverId) === started) channelsByServer.set(serverId, channels);
      return channels;
    })
    .catch((error: unknown) => {
      console.error(`[${PREFIX}] list channels failed`, serverId, error);
      return undefined;
    })
    .finally(() => {
      if (channelLoads.get(serverId) === started) channelLoads.delete(serverId);
    });
  channelLoads.set(serverId, started);
  return started;
}

async function channelOf(serverId: string, channelId: string): Promise<ServerChannel | undefined> {
  const open = findChannel(channelId);
  if (open) return open;
  const cached = channelsByServer.get(serverId) ?? (await loadChannels(serverId));
  return cached && withRooms(cached).find((channel) => channel.id === channelId);
}

function mentionBody(last: LastMessage | null, showPreview: boolean, serverName: string | undefined): string {
  if (last?.authorName && showPreview && last.content) return t('mentionNotification.bodyWithText', { author: last.authorName, text: last.content });
  if (last?.authorName) return t('mentionNotification.bodyAuthorOnly', { author: last.authorName });
  if (serverName) return t('mentionNotification.body', { server: serverName });
  return t('mentionNotification.bodyNoServer');
}

async function notify(serverId: string, channelId: string): Promise<void> {
  if (isViewingChannel(channelId)) return;
  const channel = await channelOf(serverId, channelId);
  if (channel?.type === ChannelType.ANNOUNCEMENT) return;
  const preferences = useUserSettingsStore.getState().settings.notifications;
  const alert = serverAlert(preferences, serverNotificationSetting(serverId));
  if (!alert.sound && !alert.toast) return;
  if (alert.sound) sound.play();
  if (!alert.toast || !isInDesktopShell) return;
  const last = preferences.showSenderName ? await lastMessageOf(channelId, PREFIX) : null;
  const server = useServersStore.getState().getById(serverId);
  const target = `mention:${serverId}:${channelId}`;
  await showDesktopNotification({
    title: channel ? t('mentionNotification.title', { channel: channel.name ?? '' }) : t('mentionNotification.titleNoChannel'),
    body: mentionBody(last, preferences.showMessagePreview, server?.name),
    target,
  }).catch((error: unknown) => console.error(`[${PREFIX}] toast failed`, error));
}

/** Follows the channels' mention flags from their present values on. */
export function startMentionNotifier(): void {
  unsubscribe?.();
  armed = false;
  flags.clear();
  takeChanges(flags, mentionFlags(useChannelInboxStore.getState().byId), false, false, () => false);
  unsubscribe = useChannelInboxStore.subscribe((state) => {
    for (const id of takeChanges(flags, mentionFlags(state.byId), armed, false, (before, after) => !before && after)) {
      void notify(state.byId[id].serverId, id);
    }
  });
}

/** From now on a flag turning on notifies; after the first pull of the inboxes. */
export function enableMentionNotifier(): void {
  armed = true;
}

export function stopMentionNotifier(): void {
  unsubscribe?.();
  unsubscribe = null;
  flags.clear();
  channelsByServer.clear();
  channelLoads.clear();
  armed = false;
  sound.forgetLastPlay();
}
