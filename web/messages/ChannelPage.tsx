import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import type { VirtuosoHandle } from 'react-virtuoso';
import {
  syncChannelDispatchSubscription,
  useMessageListStore,
  useMessagesStore,
  useWindowActive,
} from '../data';
import { useSessionStore } from '../data/session/useSessionStore';
import { i18n } from '../shell/i18n/i18n';
import { Spinner, Toast } from '../ui';
import { loadChannelMessages, loadNewerMessages, loadOlderMessages, nextFirstItemIndex, type FirstItemMemory } from './feedPaging';
import { Composer } from './Composer';
import { useMentionNameResolver } from './mentionCandidates';
import { MessageFeedList, type FeedListContext } from './MessageFeedList';
import type { FeedRowContext, UserClick } from './MessageGroup';
import { useAutoMarkRead, useFirstUnread } from './readMarkers';
import { useFeedFileDrop } from './useFeedFileDrop';
import { useFeedGroups } from './useFeedGroups';
import { useHeldPosts } from './useHeldPosts';
import { openUserPopover } from '../users/openUserPopover';
import './channelPage.css';

export interface ChannelPageProps {
  /** "0" for a direct conversation. */
  serverId: string;
  channelId: string;
  /** What a click on a user's name, avatar or mention opens; the user popover unless given. */
  onUserClick?: UserClick;
}

/**
 * The message feed of a channel or a direct conversation with its composer: opens at the first
 * unread message, pages both ways, follows new messages, takes a dropped picture.
 */
export function ChannelPage({ serverId, channelId, onUserClick = openUserPopover }: ChannelPageProps) {
  const { t } = useTranslation(undefined, { i18n });
  const activeChannelId = useMessagesStore((state) => state.activeChannelId);
  const windowEpoch = useMessagesStore((state) => state.windowEpoch);
  const hasMoreAfter = useMessagesStore((state) => state.hasMoreAfter);
  const scrollToBottomToken = useMessagesStore((state) => state.scrollToBottomToken);
  const { isInitialLoading, isLoadingMore, isLoadingMoreAfter, hasMore, loadedChannelId } = useMessageListStore();
  const me = useSessionStore((state) => state.me);
  const myUserId = me ? String(me.id) : null;
  const resolveMentionName = useMentionNameResolver(serverId, channelId, me);
  const row = useMemo<FeedRowContext>(
    () => ({ myUserId, channelId, serverId, resolveMentionName, onUserClick }),
    [myUserId, channelId, serverId, resolveMentionName, onUserClick],
  );
  const drop = useFeedFileDrop();
  const windowActive = useWindowActive();
  const posts = useHeldPosts();
  const list = useRef<VirtuosoHandle>(null);
  const [atBottom, setAtBottom] = useState(false);
  const [caughtUp, setCaughtUp] = useState<string | null>(null);

  useEffect(() => {
    useMessagesStore.getState().setActiveChannelId(channelId);
    useMessagesStore.getState().clear();
    // Live messages of the open channel come on its stream.
    syncChannelDispatchSubscription(channelId).catch((error) => console.error('channel subscription failed', error));
    void loadChannelMessages(channelId);
    return () => {
      if (useMessagesStore.getState().activeChannelId !== channelId) return;
      useMessagesStore.getState().setActiveChannelId(null);
      void syncChannelDispatchSubscription(null);
    };
  }, [channelId]);

  const loading = isInitialLoading || activeChannelId !== channelId || loadedChannelId !== channelId;
  const firstUnreadPostId = useFirstUnread(channelId, caughtUp === channelId, posts);
  const windowKey = `${channelId}:${windowEpoch}`;
  const groups = useFeedGroups(windowKey, posts, firstUnreadPostId);
  const firstItem = useRef<FirstItemMemory | null>(null);
  firstItem.current = nextFirstItemIndex(
    firstItem.current,
    windowKey,
    groups.map((group) => group.id),
  );
  const firstUnreadGroupIndex = firstUnreadPostId ? groups.findIndex((group) => group.id === firstUnreadPostId) : -1;
  const newestPostId = posts.at(-1)?.id ?? null;

  useAutoMarkRead(channelId, hasMoreAfter ? null : newestPostId, atBottom, windowActive, () => setCaughtUp(channelId));

  useEffect(() => {
    if (scrollToBottomToken !== 0) list.current?.scrollToIndex({ index: 'LAST', align: 'end' });
  }, [scrollToBottomToken]);

  const context = useMemo<FeedListContext>(
    () => ({ isLoadingMore, isLoadingMoreAfter, hasMore, historyEndText: t('roomMain.historyEnd') }),
    [isLoadingMore, isLoadingMoreAfter, hasMore, t],
  );
  // Older pages wait for the reader's own first scroll: one put in front while the list is still
  // positioning itself at the first unread message would push that message out of view.
  const armed = useRef<{ channelId: string; atTop: boolean; armed: boolean }>({ channelId, atTop: false, armed: false });
  if (armed.current.channelId !== channelId) armed.current = { channelId, atTop: false, armed: false };
  const onStartReached = useCallback(() => {
    if (armed.current.armed) void loadOlderMessages(channelId);
  }, [channelId]);
  const onAtTopChange = useCallback((atTop: boolean) => {
    armed.current.atTop = atTop;
  }, []);
  const arm = useCallback(() => {
    if (armed.current.armed) return;
    armed.current.armed = true;
    if (armed.current.atTop) void loadOlderMessages(channelId);
  }, [channelId]);
  const onEndReached = useCallback(() => void loadNewerMessages(channelId), [channelId]);

  return (
    <>
    <div
      className="ChannelFeed"
      data-testid="channel-feed"
      onWheelCapture={arm}
      onPointerDownCapture={arm}
      onTouchMoveCapture={arm}
      onKeyDownCapture={arm}
      {...drop.handlers}
    >
      {drop.over ? <div className="ChannelFeed-dropOverlay">{t('composer.dropHere')}</div> : null}
      {loading ? (
        <div className="ChannelFeed-loader">
          <Spinner size={32} />
        </div>
      ) : posts.length === 0 ? (
        <div className="ChannelFeed-empty">{t('roomMain.zeroData')}</div>
      ) : (
        <MessageFeedList
          key={windowKey}
          ref={list}
          groups={groups}
          firstItemIndex={firstItem.current.index}
          firstUnreadPostId={firstUnreadPostId}
          firstUnreadGroupIndex={firstUnreadGroupIndex}
          row={row}
          context={context}
          onStartReached={onStartReached}
          onEndReached={onEndReached}
          onAtBottomChange={setAtBottom}
          onAtTopChange={onAtTopChange}
        />
      )}
    </div>
    <Composer serverId={serverId} channelId={channelId} />
    <Toast open={drop.notice !== null} message={drop.notice} variant="neutral" onClose={drop.dismissNotice} />
    </>
  );
}
