import {
  apiRequest,
  ApiErrorCode,
  channelInboxPullsSettled,
  isApiErrorCode,
  LOCAL_POST_ID_PREFIX,
  ListMessagesResponse,
  onMessageDispatch,
  postFromMessage,
  syncChannelDispatchSubscription,
  useChannelInboxStore,
  useChannelLocksStore,
  useDmChannelsStore,
  useMessageListStore,
  useMessagesStore,
  type ChatMessage,
  type Post,
} from '../data';

export const MESSAGE_PAGE_SIZE = 30;
/** How far a send may page forward to join the window to the newest message; beyond, the newest page replaces it. */
export const CATCH_UP_PAGE_SIZE = 100;
export const FIRST_ITEM_INDEX = 1_000_000;

export interface MessagePage {
  /** Oldest first. */
  messages: ChatMessage[];
  hasMoreBefore: boolean;
  hasMoreAfter: boolean;
}

/** One page of a channel; the service lists newest first unless it pages after an id. */
export async function fetchMessages(channelId: string, limit = MESSAGE_PAGE_SIZE, beforeId?: string, afterId?: string): Promise<MessagePage> {
  const query = new URLSearchParams({ limit: String(limit) });
  if (beforeId && beforeId !== '0') query.set('before_message_id', beforeId);
  if (afterId && afterId !== '0') query.set('after_message_id', afterId);
  const reply = ListMessagesResponse.fromJSON(await apiRequest({ method: 'GET', path: `/api/v1/channels/${encodeURIComponent(channelId)}/messages?${query}` }));
  const pagedAfter = query.has('after_message_id');
  return {
    messages: pagedAfter ? reply.messages : [...reply.messages].reverse(),
    hasMoreBefore: reply.hasMoreBefore,
    hasMoreAfter: reply.hasMoreAfter,
  };
}

/** The id after which the first page starts (the last-read message), or undefined for the latest page. */
export function firstPageAnchor(channelId: string): string | undefined {
  const dm = useDmChannelsStore.getState().getById(channelId);
  if (dm) return dm.unreadCount > 0 && dm.lastReadMessageId !== '0' ? dm.lastReadMessageId : undefined;
  const lastRead = useChannelInboxStore.getState().getById(channelId)?.lastReadMessageId;
  return lastRead && lastRead !== '0' ? lastRead : undefined;
}

const isActive = (channelId: string) => useMessagesStore.getState().activeChannelId === channelId;
const toPosts = (messages: readonly ChatMessage[]): Post[] => messages.map(postFromMessage);

/**
 * Opens a channel's window: nothing of the previous channel's window may decide what happens to
 * the new one's live messages (a window that did not reach the newest message drops them), so the
 * window starts empty and at the live end, then its stream and its first page come.
 */
export function openChannelWindow(channelId: string): Promise<void> {
  const messages = useMessagesStore.getState();
  messages.setActiveChannelId(channelId);
  messages.setHasMoreAfter(false);
  messages.setNewestMessageId(null);
  messages.clear();
  syncChannelDispatchSubscription(channelId).catch((error) => console.error('channel subscription failed', error));
  return loadChannelMessages(channelId);
}

/** Loads and applies a channel's first page, starting after the last-read message; never rejects. */
export async function loadChannelMessages(channelId: string): Promise<void> {
  const list = useMessageListStore.getState();
  list.setLoadedChannelId(null);
  list.setHasMore(true);
  list.setOldestMessageId(null);
  list.setIsInitialLoading(true);
  try {
    // The page opens after the last-read message: a read marker still on its way (right after
    // sign-in) would open it at the end with no unread divider.
    await channelInboxPullsSettled();
    if (!isActive(channelId)) return;
    const anchor = firstPageAnchor(channelId);
    let page = await fetchMessages(channelId, MESSAGE_PAGE_SIZE, undefined, anchor);
    if (anchor && page.messages.length === 0) page = await fetchMessages(channelId);
    const posts = toPosts(page.messages);
    if (!isActive(channelId)) return;
    useChannelLocksStore.getState().clearBlock(channelId);
    const messages = useMessagesStore.getState();
    messages.setChannelPosts(channelId, posts, page.hasMoreAfter);
    list.setLoadedChannelId(channelId);
    list.setHasMore(page.hasMoreBefore);
    if (posts.length > 0) {
      list.setOldestMessageId(posts[0].id);
      messages.setNewestMessageId(posts[posts.length - 1].id);
    }
  } catch (error) {
    if (isApiErrorCode(error, ApiErrorCode.FAILED_PRECONDITION)) useChannelLocksStore.getState().setBlock(channelId, 'locked');
    else if (isApiErrorCode(error, ApiErrorCode.PERMISSION_DENIED)) useChannelLocksStore.getState().setBlock(channelId, 'age_restricted');
    else console.error('fetch_messages failed', error);
  } finally {
    if (isActive(channelId)) useMessageListStore.getState().setIsInitialLoading(false);
  }
}

/** One older page in front of the window; at most one at a time. */
export async function loadOlderMessages(channelId: string): Promise<void> {
  const list = useMessageListStore.getState();
  if (!list.hasMore || list.isLoadingMore) return;
  list.setIsLoadingMore(true);
  try {
    const page = await fetchMessages(channelId, MESSAGE_PAGE_SIZE, list.oldestMessageId ?? undefined);
    if (!isActive(channelId)) return;
    useMessageListStore.getState().setHasMore(page.hasMoreBefore);
    const posts = toPosts(page.messages);
    if (posts.length > 0) {
      useMessagesStore.getState().prependPosts(channelId, posts);
      useMessageListStore.getState().setOldestMessageId(posts[0].id);
    }
  } catch (error) {
    console.error('Failed to load more messages', error);
  } finally {
    useMessageListStore.getState().setIsLoadingMore(false);
  }
}

/** One newer page behind the window, while the window does not reach the newest message. */
export async function loadNewerMessages(channelId: string): Promise<void> {
  const list = useMessageListStore.getState();
  const { hasMoreAfter, newestMessageId } = useMessagesStore.getState();
  if (!hasMoreAfter || list.isLoadingMoreAfter || !newestMessageId) return;
  list.setIsLoadingMoreAfter(true);
  try {
    const page = await fetchMessages(channelId, MESSAGE_PAGE_SIZE, undefined, newestMessageId);
    // A send may have brought the newest messages meanwhile.
    if (!isActive(channelId) || !useMessagesStore.getState().hasMoreAfter) return;
    const messages = useMessagesStore.getState();
    messages.setHasMoreAfter(page.hasMoreAfter);
    const posts = toPosts(page.messages);
    if (posts.length > 0) {
      messages.appendPosts(channelId, posts);
      messages.setNewestMessageId(posts[posts.length - 1].id);
    }
  } catch (error) {
    console.error('Failed to load newer messages', error);
  } finally {
    useMessageListStore.getState().setIsLoadingMoreAfter(false);
  }
}

/**
 * Makes the window reach the newest message, for a message just sent to show at the end: the
 * rest is paged in when it is short, otherwise the newest page becomes the window. Messages
 * created while the pages are read are added afterwards, so none falls between the two.
 */
export async function loadToNewest(channelId: string): Promise<void> {
  const { hasMoreAfter, newestMessageId } = useMessagesStore.getState();
  if (!isActive(channelId) || !hasMoreAfter || !newestMessageId) return;
  const arrived: ChatMessage[] = [];
  const stopListening = onMessageDispatch((notice) => {
    if (notice.kind === 'created' && notice.channelId === channelId) arrived.push(notice.message);
  });
  try {
    const rest = await fetchMessages(channelId, CATCH_UP_PAGE_SIZE, undefined, newestMessageId);
    if (!isActive(channelId) || !useMessagesStore.getState().hasMoreAfter) return;
    if (!rest.hasMoreAfter) {
      useMessagesStore.getState().appendPosts(channelId, toPosts(rest.messages));
      useMessagesStore.getState().setHasMoreAfter(false);
    } else {
      const newest = await fetchMessages(channelId);
      if (!isActive(channelId)) return;
      const posts = toPosts(newest.messages);
      useMessagesStore.getState().setChannelPosts(channelId, posts, false);
      useMessageListStore.getState().setHasMore(newest.hasMoreBefore);
      useMessageListStore.getState().setOldestMessageId(posts[0]?.id ?? null);
    }
    const messages = useMessagesStore.getState();
    for (const message of arrived) messages.addChannelPost(channelId, postFromMessage(message));
    const newestHeld = [...useMessagesStore.getState().ids].findLast((id) => !id.startsWith(LOCAL_POST_ID_PREFIX));
    messages.setNewestMessageId(newestHeld ?? null);
  } catch (error) {
    console.error('Failed to load newer messages', error);
  } finally {
    stopListening();
  }
}

/**
 * Whether an older page should come without the reader asking: older messages exist, none is on
 * its way, and the list has laid out its messages (`contentHeight` is null until then) without
 * filling its height: a short first page leaves no scroll to ask with.
 */
export function olderPageUnasked(list: { hasMore: boolean; isLoadingMore: boolean; contentHeight: number | null; clientHeight: number }): boolean {
  return list.hasMore && !list.isLoadingMore && list.contentHeight !== null && list.contentHeight > 0 && list.contentHeight < list.clientHeight;
}

export interface FirstItemMemory {
  channelId: string | null;
  firstGroupId: string | null;
  index: number;
}

/**
 * The virtual list's first item index after the groups changed: groups put in front lower it by
 * their number, so the items already shown keep their indices.
 */
export function nextFirstItemIndex(memory: FirstItemMemory | null, channelId: string | null, groupIds: readonly string[]): FirstItemMemory {
  const firstGroupId = groupIds[0] ?? null;
  if (!memory || memory.channelId !== channelId) return { channelId, firstGroupId, index: FIRST_ITEM_INDEX };
  if (memory.firstGroupId === firstGroupId) return memory;
  const shift = memory.firstGroupId === null ? -1 : groupIds.indexOf(memory.firstGroupId);
  return { channelId, firstGroupId, index: shift > 0 ? Math.max(0, memory.index - shift) : FIRST_ITEM_INDEX };
}
