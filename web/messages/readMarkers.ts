import { useEffect, useRef, useSyncExternalStore } from 'react';
import {
  apiRequest,
  decimalToBigInt,
  LOCAL_POST_ID_PREFIX,
  randomId,
  useChannelInboxStore,
  useDmChannelsStore,
  useMessagesStore,
  type Post,
} from '../data';
import { onReconnected } from '../data/realtime/realtimeClient';

export const READ_MARK_DELAY_MS = 500;
export const READ_RETRY_DELAYS_MS = [2_000, 6_000, 15_000] as const;

interface PendingRetry {
  postId: string;
  attempt: number;
  timer: ReturnType<typeof setTimeout>;
}

/** At most one scheduled retry per channel; it outlives the page that started it. */
export const pendingReadRetries = new Map<string, PendingRetry>();
/**
 * Markers whose every attempt failed: sending them again at once would only start the same
 * failing cycle. They are sent again on the next occasion that brings something new: a newer
 * message seen, the window's focus regained, or the realtime connection back.
 */
const exhaustedMarkers = new Set<string>();
const markerKey = (channelId: string, messageId: string) => `${channelId}:${messageId}`;

let readOccasions = 0;
const occasionListeners = new Set<() => void>();
let watchingReconnections = false;

/** Something new happened (focus regained, connection back): exhausted markers may be sent again. */
export function noteReadOccasion(): void {
  exhaustedMarkers.clear();
  readOccasions++;
  for (const listener of [...occasionListeners]) listener();
}

function subscribeReadOccasions(listener: () => void): () => void {
  if (!watchingReconnections) {
    watchingReconnections = true;
    onReconnected(noteReadOccasion);
  }
  occasionListeners.add(listener);
  return () => void occasionListeners.delete(listener);
}

export function clearReadRetry(channelId: string): void {
  const pending = pendingReadRetries.get(channelId);
  if (pending) clearTimeout(pending.timer);
  pendingReadRetries.delete(channelId);
}

export async function markChannelRead(channelId: string, messageId: string): Promise<void> {
  await apiRequest({
    method: 'POST',
    path: `/api/v1/channels/${encodeURIComponent(channelId)}/read`,
    body: JSON.stringify({ last_read_message_id: messageId, idempotency_key: randomId() }),
  });
}

/** Marks the conversation read in the stores; the returned rollback undoes only this very change. */
export function applyReadLocally(channelId: string, messageId: string): (() => void) | null {
  const dms = useDmChannelsStore.getState();
  const dm = dms.getById(channelId);
  if (dm) {
    dms.addOrUpdate({ ...dm, lastReadMessageId: messageId, unreadCount: 0, unreadMentionCount: 0 });
    return () => {
      const now = useDmChannelsStore.getState().getById(channelId);
      if (now?.lastReadMessageId !== messageId) return;
      useDmChannelsStore.getState().addOrUpdate({
        ...now,
        lastReadMessageId: dm.lastReadMessageId,
        unreadCount: dm.unreadCount,
        unreadMentionCount: dm.unreadMentionCount,
      });
    };
  }
  const inbox = useChannelInboxStore.getState();
  const entry = inbox.getById(channelId);
  if (!entry) return null;
  inbox.addOrUpdate({ ...entry, hasUnreadMentions: false, lastReadMessageId: messageId });
  return () => {
    const now = useChannelInboxStore.getState().getById(channelId);
    if (now?.lastReadMessageId !== messageId) return;
    useChannelInboxStore.getState().addOrUpdate({ ...now, hasUnreadMentions: entry.hasUnreadMentions, lastReadMessageId: entry.lastReadMessageId });
  };
}

/** Sends the marker with an optimistic local change, retrying after 2, 6 and 15 s. */
export async function sendReadMarker(channelId: string, messageId: string, attempt = 0): Promise<void> {
  if (attempt === 0 && exhaustedMarkers.has(markerKey(channelId, messageId))) return;
  const rollback = applyReadLocally(channelId, messageId);
  try {
    await markChannelRead(channelId, messageId);
    clearReadRetry(channelId);
  } catch (error) {
    console.error('markChannelRead failed', error);
    rollback?.();
    const delay = READ_RETRY_DELAYS_MS[attempt];
    if (delay === undefined) {
      clearReadRetry(channelId);
      exhaustedMarkers.add(markerKey(channelId, messageId));
      return;
    }
    const timer = setTimeout(() => void sendReadMarker(channelId, messageId, attempt + 1), delay);
    pendingReadRetries.set(channelId, { postId: messageId, attempt: attempt + 1, timer });
  }
}


/** Where the unread divider goes from: the last-read id, or null when nothing is unread or known. */
export function lastReadForDivider(channelId: string): string | null {
  const dm = useDmChannelsStore.getState().getById(channelId);
  if (dm) return dm.unreadCount === 0 ? null : dm.lastReadMessageId;
  const lastRead = useChannelInboxStore.getState().getById(channelId)?.lastReadMessageId;
  return lastRead && lastRead !== '0' ? lastRead : null;
}

/** The first post, in feed order, newer than the last-read id; posts without a numeric id are passed over. */
export function firstUnreadPostId(lastRead: string | null, posts: readonly Pick<Post, 'id'>[]): string | null {
  const read = decimalToBigInt(lastRead);
  if (read === null) return null;
  for (const post of posts) {
    const id = decimalToBigInt(post.id);
    if (id !== null && id > read) return post.id;
  }
  return null;
}

/** The first unread post of the conversation as it was when it opened; null once caught up. */
export function useFirstUnread(channelId: string | null, skip: boolean, posts: readonly Pick<Post, 'id'>[]): string | null {
  // Read when the first page arrives (a new window), as the page itself was opened from that marker.
  const windowEpoch = useMessagesStore((state) => state.windowEpoch);
  const opened = useRef<{ channelId: string | null; windowEpoch: number; lastRead: string | null } | null>(null);
  if (opened.current?.channelId !== channelId || opened.current.windowEpoch !== windowEpoch) {
    opened.current = { channelId, windowEpoch, lastRead: channelId ? lastReadForDivider(channelId) : null };
  }
  return skip || posts.length === 0 ? null : firstUnreadPostId(opened.current.lastRead, posts);
}

/**
 * Marks a post read once it has stayed the one to mark (`atBottom`: the page has one), with the
 * window focused, for half a second.
 */
export function useAutoMarkRead(channelId: string | null, newestPostId: string | null, atBottom: boolean, focused: boolean, onCaughtUp: () => void): void {
  const storedDm = useDmChannelsStore((state) => (channelId ? state.byId[channelId]?.lastReadMessageId : undefined));
  const storedInbox = useChannelInboxStore((state) => (channelId ? state.byId[channelId]?.lastReadMessageId : undefined));
  const caughtUp = useRef(onCaughtUp);
  caughtUp.current = onCaughtUp;
  const lastRead = storedDm ?? storedInbox;
  const occasion = useSyncExternalStore(subscribeReadOccasions, () => readOccasions);

  useEffect(() => {
    if (focused) noteReadOccasion();
  }, [focused]);

  useEffect(() => {
    if (!channelId || !atBottom || !focused || !newestPostId || newestPostId.startsWith(LOCAL_POST_ID_PREFIX)) return;
    const newest = decimalToBigInt(newestPostId);
    const read = decimalToBigInt(lastRead ?? '0');
    if (newest === null || read === null || newest <= read) return;
    const timer = setTimeout(() => {
      if (pendingReadRetries.get(channelId)?.postId === newestPostId) return;
      clearReadRetry(channelId);
      void sendReadMarker(channelId, newestPostId);
      caughtUp.current();
    }, READ_MARK_DELAY_MS);
    return () => clearTimeout(timer);
  }, [channelId, atBottom, focused, newestPostId, lastRead, occasion]);
}

