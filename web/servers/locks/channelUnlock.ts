import type { ServerChannel } from '../../data/stores/useChannelsStore';
import { useUnlockDialogStore } from '../../data/stores/useUnlockDialogStore';
import { findChannel } from '../channels';

/** Asks for the channel's password (a room's parent's); true once it is unlocked. */
export const openUnlockChannelDialog = (channel: ServerChannel): Promise<boolean> => useUnlockDialogStore.getState().show(channel);

/** The dialog for the channel or room with this id; false at once when no held channel has it. */
export function unlockChannelById(channelId: string): Promise<boolean> {
  const channel = findChannel(channelId);
  return channel ? openUnlockChannelDialog(channel) : Promise.resolve(false);
}
