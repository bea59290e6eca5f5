import { forwardRef } from 'react';
import { useTranslation } from 'react-i18next';
import { Virtuoso, type VirtuosoHandle } from 'react-virtuoso';
import { formatDayLabel, todayKey, yesterdayKey, type Post } from '../data';
import { i18n } from '../shell/i18n/i18n';
import { Avatar, Spinner } from '../ui';
import { PostContent } from './PostContent';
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

const timeOf = (post: Post) =>
  new Intl.DateTimeFormat(i18n.language, { hour: '2-digit', minute: '2-digit', hour12: false }).format(new Date(post.timestamp));

function FeedGroupRow({ group, myUserId, firstUnreadPostId }: { group: PostGroup; myUserId: string | null; firstUnreadPostId: string | null }) {
  const author = group.posts[0].author;
  const self = !!author && String(author.id) === myUserId;
  const isFirstUnread = group.id === firstUnreadPostId;
  const name = author ? author.displayName || author.username : '';
  return (
    <div className="FeedGroupRow">
      {group.showDateDivider ? <DateDivider dayKey={group.dayKey} /> : null}
      {isFirstUnread ? <UnreadDivider /> : null}
      <div className="MessageGroup" data-self={self || undefined} data-group-id={group.id}>
        <div className="MessageGroup-avatar">
          <Avatar id={author?.id} file={author?.avatar} name={name} size={36} />
        </div>
        <div className="MessageGroup-body">
          <div className="MessageGroup-head">
            <span className="MessageGroup-author">{name}</span>
            <time className="MessageGroup-time" dateTime={group.posts[0].timestamp}>
              {timeOf(group.posts[0])}
            </time>
          </div>
          {group.posts.map((post) => (
            <div key={post.id} className="MessageItem" data-message-id={post.id}>
              <PostContent post={post} />
            </div>
          ))}
        </div>
      </div>
    </div>
  );
}

export interface MessageFeedListProps {
  groups: PostGroup[];
  firstItemIndex: number;
  firstUnreadPostId: string | null;
  firstUnreadGroupIndex: number;
  myUserId: string | null;
  context: FeedListContext;
  onStartReached: () => void;
  onEndReached: () => void;
  onAtBottomChange: (atBottom: boolean) => void;
  onAtTopChange: (atTop: boolean) => void;
}

/** The virtual list of post groups; it opens at the first unread group, else at the end. */
export const MessageFeedList = forwardRef<VirtuosoHandle, MessageFeedListProps>(function MessageFeedList(
  { groups, firstItemIndex, firstUnreadPostId, firstUnreadGroupIndex, myUserId, context, onStartReached, onEndReached, onAtBottomChange, onAtTopChange },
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
      itemContent={(_index, group) => <FeedGroupRow group={group} myUserId={myUserId} firstUnreadPostId={firstUnreadPostId} />}
    />
  );
});
