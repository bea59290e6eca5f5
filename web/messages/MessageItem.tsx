import { memo, useState } from 'react';
import { useTranslation } from 'react-i18next';
import type { Post, User } from '../data';
import { postBubbleKind } from '../messageFormat';
import { i18n } from '../platform/i18n/i18n';
import { ImageBubble, ImageCaptionBubble, StickerBubble, TextBubble, type BubbleProps } from './MessageBubbles';
import type { MentionClick, MentionNameResolver } from './MessageContent';
import { MessageTime } from './MessageTime';

export type AuthorClick = (author: User, anchor: HTMLElement) => void;

export interface MessageItemProps {
  post: Post;
  /** The signed-in user's own message. */
  self: boolean;
  isFirstInGroup?: boolean;
  isLastInGroup?: boolean;
  mentionsMe?: boolean;
  onAuthorClick?: AuthorClick;
  onMentionClick?: MentionClick;
  resolveMentionName?: MentionNameResolver;
  onEdit?: (post: Post) => void;
  onDelete?: (postId: string) => void;
}

/** The author's name over the first message of a group. */
export function MessageAuthor({ author, clickable, onClick }: { author: User; clickable: boolean; onClick?: AuthorClick }) {
  const name = author.displayName || author.username;
  if (!clickable || !onClick) return <span className="MessageAuthor">{name}</span>;
  return (
    <button type="button" className="MessageAuthor" onClick={(event) => onClick(author, event.currentTarget)}>
      {name}
    </button>
  );
}

/** The toolbar over an own message while the pointer is on it. */
export function MessageActions({ post, onEdit, onDelete }: Pick<MessageItemProps, 'post' | 'onEdit' | 'onDelete'>) {
  const { t } = useTranslation(undefined, { i18n });
  return (
    <div className="MessageActions" role="toolbar">
      {onEdit ? (
        <button type="button" title={t('messageActions.edit')} aria-label={t('messageActions.edit')} onClick={() => onEdit(post)}>
          ✏️
        </button>
      ) : null}
      {onDelete ? (
        <button type="button" title={t('messageActions.delete')} aria-label={t('messageActions.delete')} onClick={() => onDelete(post.id)}>
          🗑️
        </button>
      ) : null}
    </div>
  );
}

const BUBBLES = { text: TextBubble, image: ImageBubble, 'image-caption': ImageCaptionBubble, sticker: StickerBubble } as const;

/**
 * One message in its bubble kind. Hovering it (or focusing within it) is its own state, so only this
 * message draws again; an own message then offers to edit or delete it.
 */
export const MessageItem = memo(function MessageItem({
  post,
  self,
  isFirstInGroup = true,
  isLastInGroup = true,
  mentionsMe = false,
  onAuthorClick,
  onMentionClick,
  resolveMentionName,
  onEdit,
  onDelete,
}: MessageItemProps) {
  const [hovered, setHovered] = useState(false);
  const kind = postBubbleKind(post);
  const bubble: BubbleProps = {
    post,
    // A sticker shows its time only while the pointer is on it.
    time: kind !== 'sticker' || hovered ? <MessageTime post={post} /> : null,
    author:
      isFirstInGroup && post.author && kind !== 'image' && kind !== 'sticker' ? (
        <MessageAuthor author={post.author} clickable={!!onAuthorClick} onClick={onAuthorClick} />
      ) : undefined,
    actions: hovered && self && (onEdit || onDelete) ? <MessageActions post={post} onEdit={onEdit} onDelete={onDelete} /> : undefined,
    resolveMentionName,
    onMentionClick,
  };
  const Bubble = BUBBLES[kind];
  return (
    <div
      className="MessageItem"
      data-message-id={post.id}
      data-self={self || undefined}
      data-group-start={isFirstInGroup || undefined}
      data-group-end={isLastInGroup || undefined}
      data-mentions-me={mentionsMe || undefined}
      onMouseEnter={() => setHovered(true)}
      onMouseLeave={() => setHovered(false)}
      // The keyboard reaches the actions too: they stay while the focus is inside the message.
      onFocus={() => setHovered(true)}
      onBlur={(event) => {
        if (!event.currentTarget.contains(event.relatedTarget as Node | null)) setHovered(false);
      }}
    >
      <Bubble {...bubble} />
    </div>
  );
});
