import { create } from 'zustand';
import { entityStore, indexRecords, type EntityState } from '../helpers/entityStore';
import { decimalToBigInt } from '../records/ids';
import type { Attachment } from '../records/attachments';
import type { User } from '../records/users';
import { LOCAL_POST_ID_PREFIX, type Post } from './post';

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

export interface MessagesState extends EntityState<Post>, MessagesFields {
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

/** The messages of the open channel with its paging window and composer state. */
export const useMessagesStore = create<MessagesState>()((set, get) => {
  const isActive = (channelId: string) => get().activeChannelId === channelId;

  // Posts not held yet, each id once (its first occurrence), before or after the held ones.
  const addUnheld = (channelId: string, posts: readonly Post[], place: 'before' | 'after') => {
    if (!isActive(channelId)) return;
    const { byId, ids } = get();
    const added = new Map<string, Post>();
    for (const post of posts) if (!Object.hasOwn(byId, post.id) && !added.has(post.id)) added.set(post.id, post);
    if (added.size === 0) return;
    const fresh = [...added.keys()];
    set({ byId: { ...byId, ...Object.fromEntries(added) }, ids: place === 'before' ? [...fresh, ...ids] : [...ids, ...fresh] });
  };

  return {
    ...entityStore<Post, MessagesState>(set, get),
    activeChannelId: null,
    editingPost: null,
    pendingAttachmentFile: null,
    scrollToBottomToken: 0,
    hasMoreAfter: false,
    newestMessageId: null,
    windowEpoch: 0,

    setActiveChannelId: (activeChannelId) => set({ activeChannelId }),
    setEditingPost: (editingPost) => set({ editingPost }),
    setPendingAttachmentFile: (pendingAttachmentFile) => set({ pendingAttachmentFile }),
    requestScrollToBottom: () => set({ scrollToBottomToken: get().scrollToBottomToken + 1 }),
    setHasMoreAfter: (hasMoreAfter) => set({ hasMoreAfter }),
    setNewestMessageId: (newestMessageId) => set({ newestMessageId }),

    addChannelPost: (channelId, post) => {
      if (isActive(channelId)) get().addOrUpdate(post);
    },
    setChannelPosts: (channelId, posts, hasMoreAfter) => {
      if (!isActive(channelId)) return;
      const last = posts.at(-1)?.id;
      const { byId, ids, windowEpoch } = get();
      const kept = hasMoreAfter || last === undefined ? [] : ids.filter((id) => isNewerMessageId(id, last)).map((id) => byId[id]);
      set({ ...indexRecords([...posts, ...kept]), hasMoreAfter, windowEpoch: windowEpoch + 1 });
    },
    prependPosts: (channelId, posts) => addUnheld(channelId, posts, 'before'),
    appendPosts: (channelId, posts) => addUnheld(channelId, posts, 'after'),

    resetSession: () =>
      set({
        byId: {},
        ids: [],
        activeChannelId: null,
        hasMoreAfter: false,
        newestMessageId: null,
        editingPost: null,
        pendingAttachmentFile: null,
      }),
  };
});
