import { redirect, type LoaderFunctionArgs, type ShouldRevalidateFunctionArgs } from 'react-router';
import { provideRealtimeNeighbours } from '../../data/realtime/realtimeNeighbours';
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

/**
 * Where to go once the open channel or room is no longer among the server's channels: a gone room
 * leaves for its channel, a gone channel for the server's first one ("" when none is left).
 * Nothing while the place is there.
 */
export function pathLeavingRemovedPlace(channels: readonly ServerChannel[], channelId: string, roomId?: string): string | undefined {
  const channel = channels.find((held) => held.id === channelId);
  if (channel) return !roomId || channel.children?.some((room) => room.id === roomId) ? undefined : channel.id;
  return (channels.find((held) => !isGroupVoiceChannel(held)) ?? channels[0])?.id ?? '';
}

// Each load of a server's channels is numbered: only the newest may fill the store, so an answer
// for a server the user has already left never lands under another server's page.
let loads = 0;
let refreshes = 0;
let heldServerId: string | null = null;

interface ServerLoad {
  channels: ServerChannel[];
  /** No newer load overtook this one: its channels are the ones held. */
  newest: boolean;
}

async function loadServer(serverId: string): Promise<ServerLoad> {
  const load = ++loads;
  let channels: ServerChannel[] = [];
  try {
    channels = await listServerChannels(serverId);
  } catch (error) {
    console.error('list_channels failed', error);
  }
  if (load !== loads) return { channels, newest: false };
  heldServerId = serverId;
  useChannelsStore.getState().replaceAll(channels);
  void connectVoicePresence(serverId).catch((error: unknown) => console.error('connectVoicePresence failed', error));
  void connectGlobalVoice(serverId).catch((error: unknown) => console.error('connectGlobalVoice failed', error));
  return { channels, newest: true };
}

// The server's load in each navigation, shared by the server's loader and the loader of its
// bare address, whichever runs first.
const loadsOfNavigation = new WeakMap<Request, Promise<ServerLoad>>();

function serverLoadOnce(request: Request, serverId: string): Promise<ServerLoad> {
  let loading = loadsOfNavigation.get(request);
  if (!loading) {
    loading = loadServer(serverId);
    loadsOfNavigation.set(request, loading);
  }
  return loading;
}

/** Fills the channel store with the server's channels and connects its voice presence. */
export async function serverLoader({ params, request }: Pick<LoaderFunctionArgs, 'params' | 'request'>): Promise<ServerChannel[]> {
  return (await serverLoadOnce(request, params.serverId ?? '')).channels;
}

/** The server's bare address opens a channel: the remembered one, else the first (none without channels). */
export async function serverStartLoader({ params, request }: Pick<LoaderFunctionArgs, 'params' | 'request'>): Promise<null> {
  const serverId = params.serverId ?? '';
  const { channels, newest } = await serverLoadOnce(request, serverId);
  const path = newest && lastChannelPath(serverId, channels);
  if (path) throw redirect(`/${serverId}/${path}`);
  return null;
}

/**
 * Takes the held server's channel list again (another member changed it). Nothing for a server
 * that is not held; an answer overtaken by a load or a newer refresh is dropped.
 */
export async function refreshServerChannels(serverId: string): Promise<void> {
  if (serverId !== heldServerId) return;
  const load = loads;
  const refresh = ++refreshes;
  const channels = await listServerChannels(serverId);
  if (load !== loads || refresh !== refreshes || serverId !== heldServerId) return;
  useChannelsStore.getState().replaceAll(channels);
}

// The server-hint handlers take the open server's list again through this.
provideRealtimeNeighbours({ refreshServerChannels });
