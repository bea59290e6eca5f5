import { memo, useCallback } from 'react';
import { decimalToBigInt, useMessagesStore, type Post, type PopoverFallbackUser, type User } from '../data';
import { Avatar } from '../ui';
import { confirmDeleteMessage } from './confirmDeleteMessage';
import type { MentionNameResolver } from './MessageContent';
import { MessageItem } from './MessageItem';
import type { PostGroup } from './postGrouping';
import { postMentionsMe } from './postMentionsMe';
import './messageGroup.css';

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

const fallbackOf = (author: User): PopoverFallbackUser => ({
  id: String(author.id),
  username: author.username,
  avatar: author.avatar,
  displayName: author.displayName,
});

/**
 * One author's run of messages beside their avatar; the signed-in user's own runs are mirrored to
 * the right. The avatar sits level with the last message and, while the group reaches below the
 * feed's lower edge, stays in view just above it.
 */
export const MessageGroup = memo(function MessageGroup({ group, row }: { group: PostGroup; row: FeedRowContext }) {
  const { myUserId, channelId, serverId, resolveMentionName, onUserClick } = row;
  const author = group.posts[0].author;
  const self = !!author && String(author.id) === myUserId;
  // Stable handlers: a group that gains a message draws only that message anew.
  const onAuthorClick = useCallback(
    (clicked: User, anchor: HTMLElement) => onUserClick?.(String(clicked.id), anchor, fallbackOf(clicked)),
    [onUserClick],
  );
  const onMentionClick = useCallback((userId: string, anchor: HTMLElement) => onUserClick?.(userId, anchor), [onUserClick]);
  const onEdit = useCallback((post: Post) => startEdit(post, serverId), [serverId]);
  const onDelete = useCallback((postId: string) => void confirmDeleteMessage(serverId, channelId, postId), [serverId, channelId]);
  const last = group.posts.length - 1;
  return (
    <div className="MessageGroup" data-self={self || undefined} data-group-id={group.id}>
      <div className="MessageGroup-avatarColumn">
        <div
          className="MessageGroup-avatar"
          onClick={author && onUserClick ? (event) => onAuthorClick(author, event.currentTarget) : undefined}
          data-clickable={author && onUserClick ? true : undefined}
        >
          <Avatar id={author?.id} file={author?.avatar} name={author ? author.displayName || author.username : ''} size={32} />
        </div>
      </div>
      <div className="MessageGroup-body">
        {group.posts.map((post, index) => {
          // Only what the service has numbered can be edited or deleted.
          const own = self && decimalToBigInt(post.id) !== null;
          return (
            <MessageItem
              key={post.id}
              post={post}
              self={self}
              isFirstInGroup={index === 0}
              isLastInGroup={index === last}
              mentionsMe={postMentionsMe(post, myUserId)}
              onAuthorClick={onUserClick ? onAuthorClick : undefined}
              onMentionClick={onUserClick ? onMentionClick : undefined}
              resolveMentionName={resolveMentionName}
              onEdit={own ? onEdit : undefined}
              onDelete={own ? onDelete : undefined}
            />
          );
        })}
      </div>
    </div>
  );
});
