import { useCallback, useEffect, useMemo, useRef, useState, type CSSProperties } from 'react';
import { useTranslation } from 'react-i18next';
import { useOutletContext } from 'react-router';
import {
  syncChannelDispatchSubscription,
  useMessageListStore,
  useMessagesStore,
  useWindowActive,
} from '../data';
import { useSessionStore } from '../data/session/useSessionStore';
import { useChannelsStore } from '../data/stores/useChannelsStore';
import { useDmChannelsStore } from '../data/stores/useDmChannelsStore';
import { i18n } from '../platform/i18n/i18n';
import { Spinner, Toast } from '../ui';
import { loadNewerMessages, loadOlderMessages, nextFirstItemIndex, olderPageUnasked, openChannelWindow, type FirstItemMemory } from './feedPaging';
import { ChannelHeader } from './ChannelHeader';
import { useMentionNameResolver } from './mentionCandidates';
import { MessageFeedList, type FeedListContext } from './MessageFeedList';
import type { FeedRowContext, UserClick } from './MessageGroup';
import { useAutoMarkRead, useFirstUnread } from './readMarkers';
import { StickyDate } from './StickyDate';
import { useFeedAutoScroll } from './useFeedAutoScroll';
import { useFeedFileDrop } from './useFeedFileDrop';
import { useFeedGroups } from './useFeedGroups';
import { useFeedReady } from './useFeedReady';
import { useHeldPosts } from './useHeldPosts';
import { useLastSeenPostId } from './useLastSeenPostId';
import { useScrollbarGutter } from './useScrollbarGutter';
import { useStickyDayKey } from './useStickyDayKey';
import { openUserPopover } from '../data/stores/openUserPopover';
import './channelPage.css';

/** The height of the list's messages once it has laid them out and shows them; null before. */
function laidOutHeight(scroller: HTMLElement): number | null {
  const items = scroller.querySelector<HTMLElement>('[data-testid="virtuoso-item-list"]');
  if (!items || items.childElementCount === 0 || items.style.visibility === 'hidden') return null;
  return items.getBoundingClientRect().height;
}

export interface ChannelPageProps {
  /** "0" for a direct conversation. */
  serverId: string;
  channelId: string;
  /** What a click on a user's name, avatar or mention opens; the user popover unless given. */
  onUserClick?: UserClick;
}

/** What the parent page tells the feed: a call's bar covers its top (the server page only). */
interface ChannelOutletContext {
  inCall?: boolean;
}

/**
 * The message view of a channel or a direct conversation: its header, then the feed, which opens
 * at the first unread message, pages both ways, follows new messages and takes a dropped picture.
 * The composer sits below it in the parent page.
 */
export function ChannelPage({ serverId, channelId, onUserClick = openUserPopover }: ChannelPageProps) {
  const { t } = useTranslation(undefined, { i18n });
  const inCall = useOutletContext<ChannelOutletContext | undefined>()?.inCall ?? false;
  const channel = useChannelsStore((state) => (state.ids.includes(channelId) ? state.byId[channelId] : undefined));
  const conversation = useDmChannelsStore((state) => (!channel && Object.hasOwn(state.byId, channelId) ? state.byId[channelId] : undefined));
  const activeChannelId = useMessagesStore((state) => state.activeChannelId);
  const windowEpoch = useMessagesStore((state) => state.windowEpoch);
  const hasMoreAfter = useMessagesStore((state) => state.hasMoreAfter);
  const { isInitialLoading, isLoadingMore, isLoadingMoreAfter, hasMore } = useMessageListStore();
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
  const [atBottom, setAtBottom] = useState(false);
  const [caughtUp, setCaughtUp] = useState<string | null>(null);

  useEffect(() => {
    void openChannelWindow(channelId);
    return () => {
      if (useMessagesStore.getState().activeChannelId !== channelId) return;
      useMessagesStore.getState().setActiveChannelId(null);
      void syncChannelDispatchSubscription(null);
    };
  }, [channelId]);

  // A first page that failed leaves the feed empty, not loading: live messages still show.
  const loading = isInitialLoading || activeChannelId !== channelId;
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
  // The newest post only counts once the window reaches the live end: newer pages are not news.
  const liveNewestPostId = hasMoreAfter ? null : (posts.at(-1)?.id ?? null);

  const gutter = useScrollbarGutter();
  const sticky = useStickyDayKey(channelId, windowEpoch, groups, firstItem.current.index);
  const feedReady = useFeedReady(channelId, windowEpoch);
  const seen = useLastSeenPostId(`${windowKey}:${posts.length}:${feedReady.ready}`);
  // At the live end the newest message is read as the reader reaches the bottom; anywhere else
  // the marker follows the newest message seen whole, so a backlog read in part stays read.
  const markNewest = atBottom && liveNewestPostId !== null;
  const markPostId = markNewest ? liveNewestPostId : seen.lastSeenPostId;
  useAutoMarkRead(channelId, markPostId, markPostId !== null, windowActive, () => {
    if (markNewest) setCaughtUp(channelId);
  });
  const list = useFeedAutoScroll(feedReady.ready, firstUnreadGroupIndex, liveNewestPostId, atBottom);
  const { scrollerRef: gutterRef } = gutter;
  const { scrollerRef: stickyRef } = sticky;
  const { scrollerRef: readyRef } = feedReady;
  const { scrollerRef: seenRef } = seen;
  const scrollerElement = useRef<HTMLElement | null>(null);
  const scrollerRef = useCallback(
    (element: HTMLElement | Window | null) => {
      const scroller = element instanceof HTMLElement ? element : null;
      scrollerElement.current = scroller;
      gutterRef(scroller);
      stickyRef(scroller);
      readyRef(scroller);
      seenRef(scroller);
    },
    [gutterRef, stickyRef, readyRef, seenRef],
  );

  const context = useMemo<FeedListContext>(
    () => ({ isLoadingMore, isLoadingMoreAfter, hasMore, historyEndText: t('roomMain.historyEnd'), inCall }),
    [isLoadingMore, isLoadingMoreAfter, hasMore, t, inCall],
  );
  // Older pages wait for the reader's own first scroll: one put in front while the list is still
  // positioning itself at the first unread message would push that message out of view.
  const armed = useRef<{ channelId: string; atTop: boolean; armed: boolean }>({ channelId, atTop: false, armed: false });
  if (armed.current.channelId !== channelId) armed.current = { channelId, atTop: false, armed: false };
  const onStartReached = useCallback(() => {
    if (armed.current.armed) void loadOlderMessages(channelId);
  }, [channelId]);
  // Reaching the top once armed loads too: the wheel that armed may only bring the list there afterwards.
  const onAtTopChange = useCallback(
    (atTop: boolean) => {
      armed.current.atTop = atTop;
      if (atTop && armed.current.armed) void loadOlderMessages(channelId);
    },
    [channelId],
  );
  const arm = useCallback(() => {
    if (armed.current.armed) return;
    armed.current.armed = true;
    if (armed.current.atTop) void loadOlderMessages(channelId);
  }, [channelId]);
  const onEndReached = useCallback(() => void loadNewerMessages(channelId), [channelId]);
  // A first page too short to fill the list leaves the reader nothing to scroll: older pages
  // come by themselves until the list is full or the history starts.
  useEffect(() => {
    const scroller = scrollerElement.current;
    if (!scroller || !feedReady.ready) return;
    const frame = requestAnimationFrame(() => {
      if (olderPageUnasked({ hasMore, isLoadingMore, contentHeight: laidOutHeight(scroller), clientHeight: scroller.clientHeight })) {
        void loadOlderMessages(channelId);
      }
    });
    return () => cancelAnimationFrame(frame);
  }, [channelId, feedReady.ready, hasMore, isLoadingMore, posts.length]);

  const hasList = !loading && posts.length > 0;
  const feedStyle = { '--feed-scrollbar-gutter': `${gutter.gutter}px` } as CSSProperties;

  return (
    <>
    <ChannelHeader channel={channel} conversation={conversation} />
    <div
      className="ChannelFeed"
      data-testid="channel-feed"
      style={feedStyle}
      onWheelCapture={arm}
      onPointerDownCapture={arm}
      onTouchMoveCapture={arm}
      onKeyDownCapture={arm}
      {...drop.handlers}
    >
      {drop.over ? <div className="ChannelFeed-dropOverlay">{t('composer.dropHere')}</div> : null}
      {loading || (hasList && !feedReady.ready) ? (
        <div className="ChannelFeed-loader">
          <Spinner size={32} />
        </div>
      ) : null}
      {loading ? null : !hasList ? (
        <div className="ChannelFeed-empty">{t('roomMain.zeroData')}</div>
      ) : (
        <>
        {feedReady.ready ? <StickyDate dayKey={sticky.stickyDayKey} inCall={inCall} /> : null}
        <MessageFeedList
          key={windowKey}
          ref={list}
          groups={groups}
          firstItemIndex={firstItem.current.index}
          firstUnreadPostId={firstUnreadPostId}
          firstUnreadGroupIndex={firstUnreadGroupIndex}
          stickyDayKey={sticky.stickyDayKey}
          row={row}
          context={context}
          ready={feedReady.ready}
          scrollerRef={scrollerRef}
          onStartReached={onStartReached}
          onEndReached={onEndReached}
          onAtBottomChange={setAtBottom}
          onAtTopChange={onAtTopChange}
        />
        </>
      )}
    </div>
    <Toast open={drop.notice !== null} message={drop.notice} variant="neutral" onClose={drop.dismissNotice} />
    </>
  );
}
