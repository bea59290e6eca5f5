import type { MentionSet } from '../messageFormat';

/** Whether two mention sets name the same people and the same everyone flag. */
export function sameMentionSet(a: MentionSet, b: MentionSet): boolean {
  if (a.everyone !== b.everyone || a.userIds.length !== b.userIds.length) return false;
  const known = new Set(a.userIds);
  return b.userIds.every((id) => known.has(id));
}
