import { forwardRef, memo } from 'react';
import { useTranslation } from 'react-i18next';
import { Virtuoso, type VirtuosoHandle } from 'react-virtuoso';
import { formatDayLabel, todayKey, yesterdayKey } from '../data';
import { i18n } from '../shell/i18n/i18n';
import { Spinner } from '../ui';
import { MessageGroup, type FeedRowContext } from './MessageGroup';
import type { PostGroup } from './postGrouping';

export const AT_BOTTOM_THRESHOLD = 200;

export interface FeedListContext {
  isLoadingMore: boolean;
  isLoadingMoreAfter: boolean;
  hasMore: boolean;
  historyEndText: string;
}

// The header keeps one height whatever it shows: a change of its height would move the messages under the reader.
function FeedListHeader({ context }: { context?: FeedListContext }) {
  if (context?.isLoadingMore) return <div className="FeedEdge"><Spinner size={24} /></div>;
  if (context?.hasMore !== false) return <div className="FeedEdge" />;
  return <div className="FeedEdge FeedEdge-historyEnd">{context.historyEndText}</div>;
}

function FeedListFooter({ context }: { context?: FeedListContext }) {
  if (context?.isLoadingMoreAfter) return <div className="FeedEdge"><Spinner size={24} /></div>;
  return <div className="FeedEdge-spacer" />;
}

function DateDivider({ dayKey }: { dayKey: string }) {
  const { t } = useTranslation(undefined, { i18n });
  const label =
    dayKey === todayKey() ? t('roomMain.dateToday') : dayKey === yesterdayKey() ? t('roomMain.dateYesterday') : formatDayLabel(dayKey, i18n.language);
  return (
    <div className="DateDivider" role="separator">
      <span>{label}</span>
    </div>
  );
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
  row: FeedRowContext;
}

/** Regrouping makes new group objects: a row whose group still holds the very same posts is drawn again only when its place changes. */
function sameRow(a: FeedGroupRowProps, b: FeedGroupRowProps): boolean {
  const x = a.group;
  const y = b.group;
  return (
    a.row === b.row &&
    a.firstUnreadPostId === b.firstUnreadPostId &&
    x.id === y.id &&
    x.dayKey === y.dayKey &&
    x.showDateDivider === y.showDateDivider &&
    x.posts.length === y.posts.length &&
    x.posts.every((post, index) => post === y.posts[index])
  );
}

const FeedGroupRow = memo(function FeedGroupRow({ group, firstUnreadPostId, row }: FeedGroupRowProps) {
  const isFirstUnread = group.id === firstUnreadPostId;
  return (
    <div className="FeedGroupRow">
      {group.showDateDivider ? <DateDivider dayKey={group.dayKey} /> : null}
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
  row: FeedRowContext;
  context: FeedListContext;
  onStartReached: () => void;
  onEndReached: () => void;
  onAtBottomChange: (atBottom: boolean) => void;
  onAtTopChange: (atTop: boolean) => void;
}

/** The virtual list of post groups; it opens at the first unread group, else at the end. */
export const MessageFeedList = forwardRef<VirtuosoHandle, MessageFeedListProps>(function MessageFeedList(
  { groups, firstItemIndex, firstUnreadPostId, firstUnreadGroupIndex, row, context, onStartReached, onEndReached, onAtBottomChange, onAtTopChange },
  ref,
) {
  return (
    <Virtuoso<PostGroup, FeedListContext>
      ref={ref}
      className="MessageFeedList"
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
      itemContent={(_index, group) => <FeedGroupRow group={group} firstUnreadPostId={firstUnreadPostId} row={row} />}
    />
  );
});
