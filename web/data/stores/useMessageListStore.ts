import { create } from 'zustand';

interface MessageListFields {
  /** The channel whose first page has been applied. */
  loadedChannelId: string | null;
  /** Older messages exist before the held window. */
  hasMore: boolean;
  isLoadingMore: boolean;
  isLoadingMoreAfter: boolean;
  isInitialLoading: boolean;
  oldestMessageId: string | null;
}

interface MessageListState extends MessageListFields {
  setLoadedChannelId: (value: string | null) => void;
  setHasMore: (value: boolean) => void;
  setIsLoadingMore: (value: boolean) => void;
  setIsLoadingMoreAfter: (value: boolean) => void;
  setIsInitialLoading: (value: boolean) => void;
  setOldestMessageId: (value: string | null) => void;
  reset: () => void;
}

const INITIAL: MessageListFields = {
  loadedChannelId: null,
  hasMore: true,
  isLoadingMore: false,
  isLoadingMoreAfter: false,
  isInitialLoading: false,
  oldestMessageId: null,
};

/** Paging state of the open conversation's message window. */
export const useMessageListStore = create<MessageListState>()((set) => ({
  ...INITIAL,
  setLoadedChannelId: (loadedChannelId) => set({ loadedChannelId }),
  setHasMore: (hasMore) => set({ hasMore }),
  setIsLoadingMore: (isLoadingMore) => set({ isLoadingMore }),
  setIsLoadingMoreAfter: (isLoadingMoreAfter) => set({ isLoadingMoreAfter }),
  setIsInitialLoading: (isInitialLoading) => set({ isInitialLoading }),
  setOldestMessageId: (oldestMessageId) => set({ oldestMessageId }),
  reset: () => set(INITIAL),
}));
