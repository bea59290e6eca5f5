import { useMessageListStore } from '../stores/useMessageListStore';
import { fetchMessages } from './fetchMessages';
import { postFromMessage } from './post';
import { useMessagesStore } from './useMessagesStore';

// As many as the service gives in one page: the more a reload covers, the fewer gaps start a new window.
const NEWEST_PAGE_SIZE = 100;

/**
 * Loads the open channel's newest page and merges it into the held window, after events of the
 * channel may have been missed (its stream could not be recovered). A page that does not meet the
 * window starts a new one, with the older messages to be paged in.
 */
export async function reloadNewestMessages(channelId: string): Promise<void> {
  const page = await fetchMessages(channelId, { limit: NEWEST_PAGE_SIZE });
  const outcome = useMessagesStore.getState().mergeNewestPosts(channelId, page.messages.map(postFromMessage), page.hasMoreBefore);
  if (outcome !== 'replaced') return;
  const paging = useMessageListStore.getState();
  paging.setHasMore(page.hasMoreBefore);
  paging.setOldestMessageId(page.messages[0]?.id ?? null);
}
