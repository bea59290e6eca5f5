import type { ServerChannel } from '../../data/stores/useChannelsStore';
import { isGroupVoiceChannel } from '../channels';

/** What "collapse all" folds: every channel but group voice, and its rooms. */
export function collapsibleIds(channels: readonly ServerChannel[]): string[] {
  return channels.filter((channel) => !isGroupVoiceChannel(channel)).flatMap((channel) => [channel.id, ...(Array.isArray(channel.children) ? channel.children : []).map((room) => room.id)]);
}

/** Whether every one of the ids is folded (so the button expands them all); false for none. */
export function allCollapsed(ids: readonly string[], collapsed: Readonly<Record<string, boolean>>): boolean {
  return ids.length > 0 && ids.every((id) => collapsed[id] === true);
}
