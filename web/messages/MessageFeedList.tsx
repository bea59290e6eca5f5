import { forwardRef, memo } from 'react';
import { useTranslation } from 'react-i18next';
import { Virtuoso, type VirtuosoHandle } from 'react-virtuoso';
import { i18n } from '../platform/i18n/i18n';
import { Spinner } from '../ui';
import { DateDivider } from './DateDivider';
import { MessageGroup, type FeedRowContext } from './MessageGroup';
import type { PostGroup } from './postGrouping';

export const AT_BOTTOM_THRESHOLD = 200;

export interface FeedListContext {
  isLoadingMore: boolean;
  isLoadingMoreAfter: boolean;
  hasMore: boolean;
  historyEndText: string;
  /** A call's bar covers the top of the feed: the list starts below it. */
  inCall: boolean;
}

// The header keeps one height whatever it shows: a change of its height would move the messages under the reader.
function FeedListHeader({ context }: { context?: FeedListContext }) {
  const edge = context?.isLoadingMore ? (
    <div className="FeedEdge"><Spinner size={24} /></div>
  ) : context?.hasMore !== false ? (
    <div className="FeedEdge" />
  ) : (
    <div className="FeedEdge FeedEdge-historyEnd">{context.historyEndText}</div>
  );
  return (
    <>
      {context?.inCall ? <div className="FeedEdge-callSpacer" data-testid="feed-call-spacer" /> : null}
      {edge}
    </>
  );
}

function FeedListFooter({ context }: { context?: FeedListContext }) {
  if (context?.isLoadingMoreAfter) return <div className="FeedEdge"><Spinner size={24} /></div>;
  return <div className="FeedEdge-spacer" />;
}

function UnreadDivider() {
  const { t } = useTranslation(undefined, { i18n });
  return (
    <div className="UnreadDivider" role="separator" data-testid="unread-divider">
      <span>{t('roomMain.unreadDivider')}</span>
    </div>
  );
}

interface FeedGroupRowProps {
  group: PostGroup;
  firstUnreadPostId: string | null;
  /** The floating date shows this group's day. */
  underStickyDate: boolean;
  row: FeedRowContext;
}

/** Regrouping makes new group objects: a row whose group still holds the very same posts is drawn again only when its place changes. */
function sameRow(a: FeedGroupRowProps, b: FeedGroupRowProps): boolean {
  const x = a.group;
  const y = b.group;
  return (
    a.row === b.row &&
    a.firstUnreadPostId === b.firstUnreadPostId &&
    a.underStickyDate === b.underStickyDate &&
    x.id === y.id &&
    x.dayKey === y.dayKey &&
    x.showDateDivider === y.showDateDivider &&
    x.posts.length === y.posts.length &&
    x.posts.every((post, index) => post === y.posts[index])
  );
}

const FeedGroupRow = memo(function FeedGroupRow({ group, firstUnreadPostId, underStickyDate, row }: FeedGroupRowProps) {
  const isFirstUnread = group.id === firstUnreadPostId;
  return (
    <div className="FeedGroupRow" data-day-key={group.dayKey}>
      {group.showDateDivider ? <DateDivider dayKey={group.dayKey} tight={isFirstUnread} hidden={underStickyDate} /> : null}
      {isFirstUnread ? <UnreadDivider /> : null}
      <MessageGroup group={group} row={row} />
    </div>
  );
}, sameRow);

export interface MessageFeedListProps {
  groups: PostGroup[];
  firstItemIndex: number;
  firstUnreadPostId: string | null;
  firstUnreadGroupIndex: number;
  /** The day the floating date shows, or null. */
  stickyDayKey: string | null;
  row: FeedRowContext;
  context: FeedListContext;
  /** False: the list is laid out but not shown yet. */
  ready: boolean;
  scrollerRef: (element: HTMLElement | Window | null) => void;
  onStartReached: () => void;
  onEndReached: () => void;
  onAtBottomChange: (atBottom: boolean) => void;
  onAtTopChange: (atTop: boolean) => void;
}

/** The virtual list of post groups; it opens at the first unread group, else at the end. */
export const MessageFeedList = forwardRef<VirtuosoHandle, MessageFeedListProps>(function MessageFeedList(
  {
    groups,
    firstItemIndex,
    firstUnreadPostId,
    firstUnreadGroupIndex,
    stickyDayKey,
    row,
    context,
    ready,
    scrollerRef,
    onStartReached,
    onEndReached,
    onAtBottomChange,
    onAtTopChange,
  },
  ref,
) {
  return (
    <Virtuoso<PostGroup, FeedListContext>
      ref={ref}
      className="MessageFeedList"
      style={ready ? undefined : { visibility: 'hidden' }}
      scrollerRef={scrollerRef}
      data={groups}
      firstItemIndex={firstItemIndex}
      context={context}
      computeItemKey={(_index, group) => group.id}
      initialTopMostItemIndex={
        firstUnreadGroupIndex >= 0 ? { index: firstUnreadGroupIndex, align: 'start' } : { index: groups.length - 1, align: 'end' }
      }
      minOverscanItemCount={{ top: 4, bottom: 2 }}
      atBottomThreshold={AT_BOTTOM_THRESHOLD}
      followOutput="auto"
      alignToBottom
      skipAnimationFrameInResizeObserver
      startReached={onStartReached}
      endReached={onEndReached}
      atBottomStateChange={onAtBottomChange}
      atTopStateChange={onAtTopChange}
      components={{ Header: FeedListHeader, Footer: FeedListFooter }}
      itemContent={(_index, group) => (
        <FeedGroupRow group={group} firstUnreadPostId={firstUnreadPostId} underStickyDate={group.dayKey === stickyDayKey} row={row} />
      )}
    />
  );
});
