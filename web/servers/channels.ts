import { apiRequest } from '../data/api/apiRequest';
import { ApiError, ApiErrorCode } from '../data/api/apiErrors';
import { useChannelsStore, type ServerChannel } from '../data/stores/useChannelsStore';

// The channel vocabulary: types and their tests, the open server's channel store and its REST calls.

export const ChannelType = { CHANNEL: 0, ROOM: 1, DM: 2, GROUP_DM: 3, ANNOUNCEMENT: 4, GROUP_VOICE: 5 } as const;

export const CHANNEL_PASSWORD_MIN_LENGTH = 4;
export const CHANNEL_PASSWORD_MAX_LENGTH = 64;

const typeOf = (channel: ServerChannel): number => channel.type ?? ChannelType.CHANNEL;

// A channel without a picture of its own shows this one of the images sprite.
const DEFAULT_CHANNEL_PICTURE = 'discover';

/** The images-sprite picture that stands for a channel. */
export const channelPictureName = (channel: ServerChannel): string => channel.icon_sprite?.icon_id || DEFAULT_CHANNEL_PICTURE;

export const isGroupVoiceChannel = (channel: ServerChannel): boolean => channel.type === ChannelType.GROUP_VOICE;
/** A place with voice: the list offers call and invite buttons only for these. */
export const isNotAnnouncement = (channel: ServerChannel): boolean => typeOf(channel) !== ChannelType.ANNOUNCEMENT;
/** The voice-and-text kind, which may hold rooms. */
export const isTextChannel = (channel: ServerChannel): boolean => typeOf(channel) === ChannelType.CHANNEL;

/** A channel or a room by id: top-level first, then the rooms in store order. */
export function findChannel(id: string | null | undefined): ServerChannel | undefined {
  if (!id) return undefined;
  const { byId, ids } = useChannelsStore.getState();
  if (Object.hasOwn(byId, id)) return byId[id];
  for (const channelId of ids) {
    const room = byId[channelId].children?.find((child) => child.id === id);
    if (room) return room;
  }
  return undefined;
}

/** The channel whose lock a channel takes: a room's parent (the room itself when the parent is not held). */
export function accessChannel(channel: ServerChannel): ServerChannel {
  if (!channel.parent_id) return channel;
  return useChannelsStore.getState().getById(channel.parent_id) ?? channel;
}

export const isChannelLocked = (channel: ServerChannel): boolean => accessChannel(channel).is_private === true;

export function useServerGroupVoiceChannel(serverId: string | undefined): ServerChannel | undefined {
  return useChannelsStore((state) => {
    for (const id of state.ids) {
      const channel = state.byId[id];
      if (channel.server_id === serverId && isGroupVoiceChannel(channel)) return channel;
    }
    return undefined;
  });
}

/** Puts a channel in its place: a top-level one by id, a room inside its parent's `children`. */
export function upsertChannel(channel: ServerChannel): void {
  const store = useChannelsStore.getState();
  if (!channel.parent_id) return store.addOrUpdate(channel);
  const parent = store.getById(channel.parent_id);
  if (!parent?.children?.some((room) => room.id === channel.id)) return;
  store.addOrUpdate({ ...parent, children: parent.children.map((room) => (room.id === channel.id ? channel : room)) });
}

export function removeChannelFromStore(channel: ServerChannel): void {
  const store = useChannelsStore.getState();
  if (!channel.parent_id) return store.remove(channel.id);
  const parent = store.getById(channel.parent_id);
  if (parent?.children) store.addOrUpdate({ ...parent, children: parent.children.filter((room) => room.id !== channel.id) });
}

const channelPath = (channel: ServerChannel) =>
  `/api/v1/servers/${encodeURIComponent(String(channel.server_id))}/channels/${encodeURIComponent(channel.id)}`;

export async function listServerChannels(serverId: string): Promise<ServerChannel[]> {
  const reply = (await apiRequest({ method: 'GET', path: `/api/v1/servers/${encodeURIComponent(serverId)}/channels` })) as { channels?: ServerChannel[] };
  return reply.channels ?? [];
}

export interface ChannelChanges {
  name?: string;
  description?: string;
  icon_sprite?: { icon_id: string };
  private?: boolean;
  password?: string;
  adult_only?: boolean;
}

/** Saves the changes; what was sent wins over the reply, and the reply never moves the channel. */
export async function updateChannel(channel: ServerChannel, changes: ChannelChanges): Promise<ServerChannel> {
  const reply = (await apiRequest({ method: 'PATCH', path: channelPath(channel), body: JSON.stringify(changes) })) as Partial<ServerChannel> | null;
  const merged: ServerChannel = {
    ...channel,
    ...(reply && typeof reply === 'object' && !('status' in reply) ? reply : {}),
    ...(changes.name !== undefined && { name: changes.name }),
    ...(changes.description !== undefined && { description: changes.description }),
    ...(changes.icon_sprite !== undefined && { icon_sprite: changes.icon_sprite }),
    ...(changes.private !== undefined && { is_private: changes.private }),
    ...(changes.adult_only !== undefined && { adult_only: changes.adult_only }),
    id: channel.id,
    server_id: channel.server_id,
    parent_id: channel.parent_id,
  };
  upsertChannel(merged);
  return merged;
}

export async function deleteChannel(channel: ServerChannel): Promise<void> {
  await apiRequest({ method: 'DELETE', path: channelPath(channel) });
  removeChannelFromStore(channel);
}

export type UnlockChannelErrorReason = 'wrong_password' | 'not_found' | 'unknown';

export class UnlockChannelError extends Error {
  readonly reason: UnlockChannelErrorReason;

  constructor(reason: UnlockChannelErrorReason) {
    super(`unlock_channel_${reason}`);
    this.name = 'UnlockChannelError';
    this.reason = reason;
  }
}

const hasCode = (error: unknown, code: number): boolean => error instanceof ApiError && error.code === code;

/** Sends the password of the channel's lock (a room's parent); every failure is an `UnlockChannelError`. */
export async function unlockChannel(channel: ServerChannel, password: string): Promise<void> {
  const holder = accessChannel(channel);
  try {
    await apiRequest({ method: 'POST', path: `${channelPath(holder)}/unlock`, body: JSON.stringify({ password }) });
  } catch (error) {
    if (hasCode(error, ApiErrorCode.PERMISSION_DENIED)) throw new UnlockChannelError('wrong_password');
    if (hasCode(error, ApiErrorCode.NOT_FOUND)) throw new UnlockChannelError('not_found');
    throw new UnlockChannelError('unknown');
  }
}

/** A read of a channel refused until its password is given. */
export const isChannelLockedError = (error: unknown) => hasCode(error, ApiErrorCode.FAILED_PRECONDITION);
/** A read of a channel refused for the user's age. */
export const isAgeRestrictedError = (error: unknown) => hasCode(error, ApiErrorCode.PERMISSION_DENIED);
export const isWrongPasswordError = (error: unknown) => hasCode(error, ApiErrorCode.PERMISSION_DENIED);
export const isNotFoundError = (error: unknown) => hasCode(error, ApiErrorCode.NOT_FOUND);
