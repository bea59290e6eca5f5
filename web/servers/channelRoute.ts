import type { LoaderFunctionArgs } from 'react-router';
import { apiRequest } from '../data/api/apiRequest';
import { useChannelLocksStore, type ChannelBlock } from '../data/stores/useChannelLocksStore';
import { useUserSettingsStore, whenUserSettingsReady } from '../platform/settings/useUserSettingsStore';
import { isAgeRestrictedError, isChannelLockedError } from './channels';

/** The channel route remembers the path it opened, so the server (and a restart) comes back to it. */
export async function channelLoader({ params }: Pick<LoaderFunctionArgs, 'params'>): Promise<null> {
  const { serverId, channelId, roomId } = params;
  if (!serverId || !channelId) return null;
  await whenUserSettingsReady();
  useUserSettingsStore.getState().setLastServerPath(serverId, roomId ? `${channelId}/${roomId}` : channelId);
  return null;
}

/**
 * Whether the channel may be read now, from one read of its newest message: a refusal blocks it
 * as locked or age-restricted, a read clears its block. Answers the block, or null.
 */
export async function checkChannelAccess(channelId: string): Promise<ChannelBlock | null> {
  const locks = useChannelLocksStore.getState();
  try {
    await apiRequest({ method: 'GET', path: `/api/v1/channels/${encodeURIComponent(channelId)}/messages?limit=1` });
  } catch (error) {
    const block = isChannelLockedError(error) ? 'locked' : isAgeRestrictedError(error) ? 'age_restricted' : null;
    if (block) locks.setBlock(channelId, block);
    else console.error('channel access check failed', error);
    return block;
  }
  locks.clearBlock(channelId);
  return null;
}
