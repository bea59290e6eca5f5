import { forwardRef, memo } from 'react';
import { useTranslation } from 'react-i18next';
import { Virtuoso, type VirtuosoHandle } from 'react-virtuoso';
import { decimalToBigInt, formatDayLabel, todayKey, useMessagesStore, yesterdayKey, type Post, type PopoverFallbackUser } from '../data';
import { i18n } from '../shell/i18n/i18n';
import { Avatar, Spinner } from '../ui';
import { confirmDeleteMessage } from './confirmDeleteMessage';
import { MessageItem } from './MessageItem';
import type { MentionNameResolver } from './PostContent';
import type { PostGroup } from './postGrouping';
import { postMentionsMe } from './postMentionsMe';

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


/** Opens whatever shows a user (the user popover) for a clicked name, avatar or mention. */
export type UserClick = (userId: string, anchor: HTMLElement, fallback?: PopoverFallbackUser) => void;

/** The feed's own identities of the row: who reads, where, and how names and clicks resolve. */
export interface FeedRowContext {
  myUserId: string | null;
  channelId: string;
  /** "0" outside a server. */
  serverId: string;
  resolveMentionName: MentionNameResolver;
  onUserClick?: UserClick;
}

function startEdit(post: Post, serverId: string): void {
  useMessagesStore.getState().setEditingPost({
    id: post.id,
    channelId: post.channel_id,
    serverId,
    content: post.content,
    attachment: post.attachment,
    mentions: post.mentions,
    mentionEveryone: post.mention_everyone,
  });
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
  const { myUserId, channelId, serverId, resolveMentionName, onUserClick } = row;
  const author = group.posts[0].author;
  const self = !!author && String(author.id) === myUserId;
  const isFirstUnread = group.id === firstUnreadPostId;
  const name = author ? author.displayName || author.username : '';
  const authorClick =
    author && onUserClick
      ? (event: React.MouseEvent<HTMLElement>) =>
          onUserClick(String(author.id), event.currentTarget, { id: String(author.id), username: author.username, avatar: author.avatar, displayName: author.displayName })
      : undefined;
  const onMentionClick = onUserClick ? (userId: string, anchor: HTMLElement) => onUserClick(userId, anchor) : undefined;
  return (
    <div className="FeedGroupRow">
      {group.showDateDivider ? <DateDivider dayKey={group.dayKey} /> : null}
      {isFirstUnread ? <UnreadDivider /> : null}
      <div className="MessageGroup" data-self={self || undefined} data-group-id={group.id}>
        <div className="MessageGroup-avatar" onClick={authorClick} data-clickable={authorClick ? true : undefined}>
          <Avatar id={author?.id} file={author?.avatar} name={name} size={36} />
        </div>
        <div className="MessageGroup-body">
          <div className="MessageGroup-head">
            {authorClick ? (
              <button type="button" className="MessageGroup-author" onClick={authorClick}>
                {name}
              </button>
            ) : (
              <span className="MessageGroup-author">{name}</span>
            )}
          </div>
          {group.posts.map((post) => {
            // Only what the service has numbered can be edited or deleted.
            const own = self && decimalToBigInt(post.id) !== null;
            return (
              <MessageItem
                key={post.id}
                post={post}
                mentionsMe={postMentionsMe(post, myUserId)}
                resolveMentionName={resolveMentionName}
                onMentionClick={onMentionClick}
                onEdit={own ? (edited) => startEdit(edited, serverId) : undefined}
                onDelete={own ? (postId) => void confirmDeleteMessage(serverId, channelId, postId) : undefined}
              />
            );
          })}
        </div>
      </div>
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
