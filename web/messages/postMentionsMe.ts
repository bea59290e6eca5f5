import type { Post } from '../data';

/** Whether another user's ordinary message mentions the signed-in user, by name or as everyone. */
export function postMentionsMe(post: Post, myUserId: string | null): boolean {
  if (post.type !== 0 || !myUserId || String(post.author?.id ?? '') === myUserId) return false;
  return post.mention_everyone || post.mentions.some((user) => String(user.id) === myUserId);
}
