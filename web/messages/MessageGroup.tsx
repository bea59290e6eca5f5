import { decimalToBigInt, useMessagesStore, type Post, type PopoverFallbackUser } from '../data';
import { Avatar } from '../ui';
import { confirmDeleteMessage } from './confirmDeleteMessage';
import { MessageItem } from './MessageItem';
import type { MentionNameResolver } from './PostContent';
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

/** One author's run of messages: avatar, name, then each message. */
export function MessageGroup({ group, row }: { group: PostGroup; row: FeedRowContext }) {
  const { myUserId, channelId, serverId, resolveMentionName, onUserClick } = row;
  const author = group.posts[0].author;
  const self = !!author && String(author.id) === myUserId;
  const name = author ? author.displayName || author.username : '';
  const authorClick =
    author && onUserClick
      ? (event: React.MouseEvent<HTMLElement>) =>
          onUserClick(String(author.id), event.currentTarget, { id: String(author.id), username: author.username, avatar: author.avatar, displayName: author.displayName })
      : undefined;
  const onMentionClick = onUserClick ? (userId: string, anchor: HTMLElement) => onUserClick(userId, anchor) : undefined;
  return (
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
  );
}
