import { create } from 'zustand';
import { decimalToBigInt } from '../records/ids';
import type { Attachment } from '../records/attachments';
import type { User } from '../records/users';
import { LOCAL_POST_ID_PREFIX, type Post } from './post';
import { IdList, RecordMap } from './postCollection';

/** The message in the composer's edit mode. */
export interface EditingPost {
  id: string;
  channelId: string;
  /** "0" outside a server. */
  serverId: string;
  content: string;
  attachment?: Attachment;
  mentions: User[];
  mentionEveryone: boolean;
}

interface MessagesFields {
  /** The channel whose messages the store holds. */
  activeChannelId: string | null;
  editingPost: EditingPost | null;
  /** An image chosen, pasted or dropped and not yet sent. */
  pendingAttachmentFile: File | null;
  /** Bumped to ask the list to scroll to the newest message. */
  scrollToBottomToken: number;
  /** The held window does not reach the newest message. */
  hasMoreAfter: boolean;
  /** The newest message added live. */
  newestMessageId: string | null;
  /** Bumped whenever a whole window is set. */
  windowEpoch: number;
}

/** The posts: `byId` and `ids` hold the same ids; `ids` is the display order, oldest first. */
interface PostsFields {
  byId: RecordMap<Post>;
  ids: IdList;
}

export interface MessagesState extends PostsFields, MessagesFields {
  getById: (id: string) => Post | undefined;
  /** Replaces the post whole where it stands; a new id goes to the end. */
  addOrUpdate: (post: Post) => void;
  addOrUpdateMany: (posts: readonly Post[]) => void;
  /** Exactly these posts: a repeated id keeps its first place and its last record. */
  replaceAll: (posts: readonly Post[]) => void;
  remove: (id: string) => void;
  clear: () => void;
  setActiveChannelId: (channelId: string | null) => void;
  setEditingPost: (post: EditingPost | null) => void;
  setPendingAttachmentFile: (file: File | null) => void;
  requestScrollToBottom: () => void;
  setHasMoreAfter: (value: boolean) => void;
  setNewestMessageId: (id: string | null) => void;
  /** Replaces a held post where it stands, or appends a new one. */
  addChannelPost: (channelId: string, post: Post) => void;
  /** A whole window, oldest first; live posts newer than its end survive unless more follow it. */
  setChannelPosts: (channelId: string, posts: readonly Post[], hasMoreAfter: boolean) => void;
  prependPosts: (channelId: string, posts: readonly Post[]) => void;
  appendPosts: (channelId: string, posts: readonly Post[]) => void;
  /**
   * The channel's newest page (oldest first) after events may have been missed: merged into the
   * window when it meets the held posts, else it becomes the window. Answers which happened;
   * nothing changes for an empty page or a window that does not reach the newest message.
   */
  mergeNewestPosts: (channelId: string, posts: readonly Post[], hasMoreBefore: boolean) => 'merged' | 'replaced' | 'skipped';
  /** Everything of the signed-in session; the two counters keep counting. */
  resetSession: () => void;
}

/** Whether message id `a` comes after `b`; a pending ("local:") post always counts as newer. */
export function isNewerMessageId(a: string, b: string): boolean {
  const x = decimalToBigInt(a);
  const y = decimalToBigInt(b);
  if (x !== null && y !== null) return x > y;
  return a.startsWith(LOCAL_POST_ID_PREFIX);
}

const isServerId = (id: string) => decimalToBigInt(id) !== null;

/**
 * Another held post made by the same send (same nonce) as `post`: one is pending, the other the
 * service's copy. A pending post is named after its send's nonce, so the copy finds it at once.
 */
function sameSendTwin(byId: RecordMap<Post>, ids: IdList, post: Post): Post | undefined {
  if (!post.nonce) return undefined;
  const pending = (id: string) => id.startsWith(LOCAL_POST_ID_PREFIX);
  if (!pending(post.id)) return byId.get(`${LOCAL_POST_ID_PREFIX}${post.nonce}`);
  const twin = ids.findLast((id) => !pending(id) && byId.get(id)?.nonce === post.nonce);
  return twin === undefined ? undefined : byId.get(twin);
}

/** The posts with a repeated id in its first place and with its last record. */
function indexPosts(posts: Iterable<Post>): PostsFields {
  const byId = new Map<string, Post>();
  for (const post of posts) byId.set(post.id, post);
  let records = RecordMap.empty<Post>();
  for (const [id, post] of byId) records = records.set(id, post);
  return { byId: records, ids: IdList.of(byId.keys()) };
}

/**
 * The held order with a newest (non-empty) page merged in: held posts within the page's range
 * (from its first id, or from the start when nothing precedes it, to its last) that it does not
 * list were deleted meanwhile; the page's
 * new posts go before the first held post newer than them, so pending posts stay last.
 */
function mergedOrder(held: Iterable<string>, page: readonly Post[], isHeld: (id: string) => boolean, hasMoreBefore: boolean) {
  const listed = new Set(page.map((post) => post.id));
  const first = page[0].id;
  const last = page[page.length - 1].id;
  // Live posts newer than the page came after it was read: they stay.
  const covered = (id: string) => isServerId(id) && (!hasMoreBefore || !isNewerMessageId(first, id)) && !isNewerMessageId(id, last);
  const fresh = [...new Set(page.map((post) => post.id).filter((id) => !isHeld(id)))];
  const order: string[] = [];
  const removed: string[] = [];
  let next = 0;
  for (const id of held) {
    while (next < fresh.length && isNewerMessageId(id, fresh[next])) order.push(fresh[next++]);
    if (covered(id) && !listed.has(id)) removed.push(id);
    else order.push(id);
  }
  order.push(...fresh.slice(next));
  return { order, removed };
}

/** The messages of the open channel with its paging window and composer state. */
export const useMessagesStore = create<MessagesState>()((set, get) => {
  const isActive = (channelId: string) => get().activeChannelId === channelId;

  // Posts not held yet, each id once (its first occurrence), before or after the held ones.
  const addUnheld = (channelId: string, posts: readonly Post[], place: 'before' | 'after') => {
    if (!isActive(channelId)) return;
    let { byId } = get();
    const fresh: string[] = [];
    for (const post of posts) {
      if (byId.has(post.id)) continue;
      byId = byId.set(post.id, post);
      fresh.push(post.id);
    }
    if (fresh.length === 0) return;
    const held = get().ids;
    set({ byId, ids: place === 'before' ? IdList.of([...fresh, ...held]) : IdList.of([...held, ...fresh]) });
  };

  return {
    byId: RecordMap.empty<Post>(),
    ids: IdList.of([]),
    activeChannelId: null,
    editingPost: null,
    pendingAttachmentFile: null,
    scrollToBottomToken: 0,
    hasMoreAfter: false,
    newestMessageId: null,
    windowEpoch: 0,

    getById: (id) => get().byId.get(id),
    addOrUpdate: (post) => get().addOrUpdateMany([post]),
    addOrUpdateMany: (posts) => {
      let { byId, ids } = get();
      for (const post of posts) {
        if (!byId.has(post.id)) ids = ids.push(post.id);
        byId = byId.set(post.id, post);
      }
      set({ byId, ids });
    },
    replaceAll: (posts) => set(indexPosts(posts)),
    remove: (id) => {
      const { byId, ids } = get();
      if (byId.has(id)) set({ byId: byId.delete(id), ids: ids.without(id) });
    },
    clear: () => set({ byId: RecordMap.empty<Post>(), ids: IdList.of([]) }),

    setActiveChannelId: (activeChannelId) => set({ activeChannelId }),
    setEditingPost: (editingPost) => set({ editingPost }),
    setPendingAttachmentFile: (pendingAttachmentFile) => set({ pendingAttachmentFile }),
    requestScrollToBottom: () => set({ scrollToBottomToken: get().scrollToBottomToken + 1 }),
    setHasMoreAfter: (hasMoreAfter) => set({ hasMoreAfter }),
    setNewestMessageId: (newestMessageId) => set({ newestMessageId }),

    addChannelPost: (channelId, post) => {
      if (!isActive(channelId)) return;
      const { byId, ids } = get();
      const twin = byId.has(post.id) ? undefined : sameSendTwin(byId, ids, post);
      if (!twin) return get().addOrUpdate(post);
      // The service's copy of a pending post takes its place; a pending copy of a message already held is dropped.
      if (!twin.id.startsWith(LOCAL_POST_ID_PREFIX)) return;
      set({ byId: byId.delete(twin.id).set(post.id, post), ids: IdList.of([...ids].map((id) => (id === twin.id ? post.id : id))) });
    },
    setChannelPosts: (channelId, posts, hasMoreAfter) => {
      if (!isActive(channelId)) return;
      const last = posts.at(-1)?.id;
      const { byId, ids, windowEpoch } = get();
      const kept = hasMoreAfter || last === undefined ? [] : [...ids].filter((id) => isNewerMessageId(id, last)).map((id) => byId.get(id)!);
      set({ ...indexPosts([...posts, ...kept]), hasMoreAfter, windowEpoch: windowEpoch + 1 });
    },
    prependPosts: (channelId, posts) => addUnheld(channelId, posts, 'before'),
    appendPosts: (channelId, posts) => addUnheld(channelId, posts, 'after'),
    mergeNewestPosts: (channelId, posts, hasMoreBefore) => {
      const { byId, ids, hasMoreAfter, windowEpoch } = get();
      if (!isActive(channelId) || hasMoreAfter || posts.length === 0) return 'skipped';
      const newestHeld = [...ids].reverse().find(isServerId);
      const newest = posts[posts.length - 1].id;
      if (hasMoreBefore && (newestHeld === undefined || isNewerMessageId(posts[0].id, newestHeld))) {
        // Nothing joins the page to the held window: it starts a new one, pending posts after it.
        const pending = [...ids].filter((id) => !isServerId(id)).map((id) => byId.get(id)!);
        set({ ...indexPosts([...posts, ...pending]), newestMessageId: newest, windowEpoch: windowEpoch + 1 });
        return 'replaced';
      }
      const { order, removed } = mergedOrder(ids, posts, (id) => byId.has(id), hasMoreBefore);
      let records = byId;
      for (const id of removed) records = records.delete(id);
      for (const post of posts) records = records.set(post.id, post);
      set({ byId: records, ids: IdList.of(order), newestMessageId: newest });
      return 'merged';
    },

    resetSession: () =>
      set({
        byId: RecordMap.empty<Post>(),
        ids: IdList.of([]),
        activeChannelId: null,
        hasMoreAfter: false,
        newestMessageId: null,
        editingPost: null,
        pendingAttachmentFile: null,
      }),
  };
});
