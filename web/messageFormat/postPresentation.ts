import type { PostContentFields } from './post';
import { countStandaloneEmojis } from './standaloneEmojis';

export type PostBubbleKind = 'image-caption' | 'image' | 'sticker' | 'text';

const MAX_STICKER_EMOJIS = 3;

export function postBubbleKind(post: Pick<PostContentFields, 'content' | 'attachment'>): PostBubbleKind {
  if (post.attachment) return post.content.trim() === '' ? 'image' : 'image-caption';
  const emojis = countStandaloneEmojis(post.content);
  return emojis >= 1 && emojis <= MAX_STICKER_EMOJIS ? 'sticker' : 'text';
}

/** A never-edited post carries an edit time equal to its creation time. */
export function isPostEdited(post: Pick<PostContentFields, 'timestamp' | 'edited_timestamp'>): boolean {
  return !!post.edited_timestamp && post.edited_timestamp !== post.timestamp;
}
