import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import type { Post } from '../data';
import { i18n } from '../shell/i18n/i18n';
import { MessageTime } from './MessageTime';
import { PostContent, type MentionClick, type MentionNameResolver } from './PostContent';

export interface MessageItemProps {
  post: Post;
  mentionsMe: boolean;
  resolveMentionName?: MentionNameResolver;
  onMentionClick?: MentionClick;
  /** Given for the signed-in user's own messages only. */
  onEdit?: (post: Post) => void;
  onDelete?: (postId: string) => void;
}

/** The toolbar over an own message while the pointer is on it. */
function MessageActions({ post, onEdit, onDelete }: Pick<MessageItemProps, 'post' | 'onEdit' | 'onDelete'>) {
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

/** One message of a group; hovering an own message, or focusing within it, offers to edit or delete it. */
export function MessageItem({ post, mentionsMe, resolveMentionName, onMentionClick, onEdit, onDelete }: MessageItemProps) {
  const [hovered, setHovered] = useState(false);
  const actions = hovered && (onEdit || onDelete);
  return (
    <div
      className="MessageItem"
      data-message-id={post.id}
      data-mentions-me={mentionsMe || undefined}
      onMouseEnter={() => setHovered(true)}
      onMouseLeave={() => setHovered(false)}
      // The keyboard reaches the actions too: they stay while the focus is inside the message.
      onFocus={() => setHovered(true)}
      onBlur={(event) => {
        if (!event.currentTarget.contains(event.relatedTarget as Node | null)) setHovered(false);
      }}
    >
      <PostContent post={post} resolveMentionName={resolveMentionName} onMentionClick={onMentionClick} />
      <MessageTime post={post} />
      {actions ? <MessageActions post={post} onEdit={onEdit} onDelete={onDelete} /> : null}
    </div>
  );
}
