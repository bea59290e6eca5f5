import { MAX_MENTION_USERS } from './mentionConstants';

export interface MentionSet {
  /** Distinct user ids in document order. */
  userIds: string[];
  everyone: boolean;
}

function isInsideLink(element: Element): boolean {
  return element.parentElement?.closest('a') != null;
}

/** The users and the everyone mention that editor markup holds; chips inside links do not count. */
export function extractMentions(html: string): MentionSet {
  const parsed = new DOMParser().parseFromString(html, 'text/html');
  const userIds = new Set<string>();
  for (const chip of parsed.querySelectorAll('[data-mention-id]')) {
    const userId = chip.getAttribute('data-mention-id');
    if (userId && !isInsideLink(chip)) userIds.add(userId);
  }
  const everyone = Array.from(parsed.querySelectorAll('[data-mention-everyone]')).some(
    (chip) => !isInsideLink(chip),
  );
  return { userIds: Array.from(userIds).slice(0, MAX_MENTION_USERS), everyone };
}
