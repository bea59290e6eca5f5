import { useEffect, useMemo, useState } from 'react';
import type { DmConversation } from '../data/stores/useDmChannelsStore';
import { searchUsers, type FoundUser } from './directApi';
import { dmConversationTitle, useSortedDmConversations } from '../data/stores/dmConversations';

export const USER_SEARCH_MIN_QUERY = 3;
export const USER_SEARCH_DEBOUNCE_MS = 300;

export type UserSearchStatus = 'idle' | 'loading' | 'ready' | 'error';

export interface UserSearch {
  active: boolean;
  /** The trimmed query. */
  query: string;
  conversations: DmConversation[];
  users: FoundUser[];
  status: UserSearchStatus;
}

/** The conversations whose title or any recipient's names hold the query, case ignored. */
export function matchingConversations(conversations: readonly DmConversation[], query: string): DmConversation[] {
  const needle = query.toLowerCase();
  return conversations.filter(
    (conversation) =>
      dmConversationTitle(conversation).toLowerCase().includes(needle) ||
      conversation.recipients.some(
        (recipient) => recipient.username.toLowerCase().includes(needle) || (recipient.displayName ?? '').toLowerCase().includes(needle),
      ),
  );
}

/** Found users worth offering: not the excluded user, nor the only recipient of a matching conversation. */
export function offeredUsers(users: readonly FoundUser[], matches: readonly DmConversation[], excludeUserId?: string): FoundUser[] {
  const reachable = new Set(matches.filter((conversation) => conversation.recipients.length === 1).map((conversation) => conversation.recipients[0].id));
  return users.filter((user) => user.id !== excludeUserId && !reachable.has(user.id));
}

/**
 * Filters the conversations at once and, from three characters on, asks the service for users
 * 300 ms after the last change. A change of the query or an unmount cancels the waiting request,
 * and an answer for an earlier query is dropped.
 */
export function useUserSearch(rawQuery: string, options: { excludeUserId?: string } = {}): UserSearch {
  const query = rawQuery.trim();
  const active = query !== '';
  const remote = query.length >= USER_SEARCH_MIN_QUERY;
  const [found, setFound] = useState<{ query: string; users: FoundUser[]; status: UserSearchStatus }>({ query: '', users: [], status: 'idle' });
  const sorted = useSortedDmConversations();

  useEffect(() => {
    if (!remote) {
      setFound({ query, users: [], status: 'idle' });
      return;
    }
    setFound({ query, users: [], status: 'loading' });
    let current = true;
    const timer = setTimeout(() => {
      searchUsers(query).then(
        (users) => current && setFound({ query, users, status: 'ready' }),
        (error: unknown) => {
          if (!current) return;
          console.error('searchUsers failed', error);
          setFound({ query, users: [], status: 'error' });
        },
      );
    }, USER_SEARCH_DEBOUNCE_MS);
    return () => {
      current = false;
      clearTimeout(timer);
    };
  }, [query, remote]);

  const conversations = useMemo(() => (active ? matchingConversations(sorted, query) : []), [active, sorted, query]);
  // Until the effect has run for a new query, what is held belongs to the old one.
  const fresh = found.query === query;
  const users = useMemo(
    () => (active && remote && fresh ? offeredUsers(found.users, conversations, options.excludeUserId) : []),
    [active, remote, fresh, found.users, conversations, options.excludeUserId],
  );
  const status: UserSearchStatus = !remote ? 'idle' : fresh ? found.status : 'loading';
  return { active, query, conversations, users, status };
}
