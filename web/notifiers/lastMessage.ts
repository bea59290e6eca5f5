import { fetchMessages } from '../data/messages/fetchMessages';
import { useMessagesStore } from '../data/messages/useMessagesStore';
import type { User } from '../data/records/users';
import { readableContent } from './readableContent';

/** What a notification tells of a channel's last message. */
export interface LastMessage {
  authorId: string;
  authorAvatar?: string;
  /** Display name, else username, else "". */
  authorName: string;
  /** Trimmed, as the feed reads it. */
  content: string;
}

interface HeldMessage {
  author?: User;
  content: string;
  mentions: readonly User[];
  mentionEveryone: boolean;
}

const describe = ({ author, content, mentions, mentionEveryone }: HeldMessage): LastMessage => ({
  authorId: author?.id ?? '',
  authorAvatar: author?.avatar || undefined,
  authorName: author?.displayName || author?.username || '',
  content: readableContent(content, mentions, mentionEveryone),
});

/** The open channel's newest held post, else the newest message asked of the service; null when none. */
export async function lastMessageOf(channelId: string, logPrefix: string): Promise<LastMessage | null> {
  const store = useMessagesStore.getState();
  const heldId = store.activeChannelId === channelId ? store.ids.at(store.ids.length - 1) : undefined;
  const held = heldId ? store.byId.get(heldId) : undefined;
  if (held) return describe({ ...held, mentionEveryone: held.mention_everyone });
  try {
    const newest = (await fetchMessages(channelId, { limit: 1 })).messages.at(-1);
    return newest ? describe(newest) : null;
  } catch (error) {
    console.error(`[${logPrefix}] failed to fetch last message`, error);
    return null;
  }
}
