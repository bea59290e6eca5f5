import { redirect, type LoaderFunctionArgs, type ShouldRevalidateFunctionArgs } from 'react-router';
import { useChannelsStore, type ServerChannel } from '../../data/stores/useChannelsStore';
import { useUserSettingsStore } from '../../platform/settings/useUserSettingsStore';
import { isGroupVoiceChannel, listServerChannels } from '../../servers/channels';
import { connectGlobalVoice } from '../../voice/globalVoice';
import { connectVoicePresence } from '../../servers/voicePresence';

type RevalidationArgs = Pick<ShouldRevalidateFunctionArgs, 'currentParams' | 'nextParams' | 'defaultShouldRevalidate' | 'formMethod'>;

/** Moving between the channels and rooms of one server keeps its channel list. */
export function serverShouldRevalidate({ currentParams, nextParams, defaultShouldRevalidate, formMethod }: RevalidationArgs): boolean {
  if (!formMethod && currentParams.serverId === nextParams.serverId && nextParams.channelId) return false;
  return defaultShouldRevalidate;
}

/** The channel path to open in a server whose address names none: the remembered one while it exists, else the first channel. */
export function lastChannelPath(serverId: string, channels: readonly ServerChannel[]): string | undefined {
  const fallback = channels[0]?.id;
  const remembered = useUserSettingsStore.getState().settings.ui.lastPathByServer[serverId];
  if (!remembered) return fallback;
  const [channelId, roomId] = remembered.split('/');
  const channel = channels.find((held) => held.id === channelId);
  if (!channel || isGroupVoiceChannel(channel)) return fallback;
  if (!roomId) return channelId;
  return channel.children?.some((room) => room.id === roomId) ? `${channelId}/${roomId}` : channelId;
}

/** Fills the channel store with the server's channels, connects its voice presence, and opens a channel when none is named. */
export async function serverLoader({ params }: Pick<LoaderFunctionArgs, 'params'>): Promise<ServerChannel[]> {
  const serverId = params.serverId ?? '';
  let channels: ServerChannel[] = [];
  try {
    channels = await listServerChannels(serverId);
  } catch (error) {
    console.error('list_channels failed', error);
  }
  useChannelsStore.getState().replaceAll(channels);
  void connectVoicePresence(serverId).catch((error: unknown) => console.error('connectVoicePresence failed', error));
  void connectGlobalVoice(serverId).catch((error: unknown) => console.error('connectGlobalVoice failed', error));
  if (!params.channelId) {
    const path = lastChannelPath(serverId, channels);
    if (path) throw redirect(`/${serverId}/${path}`);
  }
  return channels;
}
