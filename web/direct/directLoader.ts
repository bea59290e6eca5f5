import { redirect, type LoaderFunctionArgs, type ShouldRevalidateFunctionArgs } from 'react-router';
import { useDmChannelsStore, type DmConversation } from '../data/stores/useDmChannelsStore';
import { pullPersonalState } from '../data/sync/personalSync';
import { listDmChannels } from './directApi';

/** The listed conversations, each keeping the unread state the store already holds for it. */
export function mergeDmConversations(listed: readonly DmConversation[], held: Readonly<Record<string, DmConversation>>): DmConversation[] {
  return listed.map((conversation) => {
    const known = Object.hasOwn(held, conversation.id) ? held[conversation.id] : undefined;
    return known
      ? { ...conversation, unreadCount: known.unreadCount, unreadMentionCount: known.unreadMentionCount, lastReadMessageId: known.lastReadMessageId }
      : conversation;
  });
}

/** Loads the conversations and the unread state; "/direct" alone opens the first conversation. */
export async function directLoader({ params }: Pick<LoaderFunctionArgs, 'params'>): Promise<DmConversation[]> {
  let listed: DmConversation[];
  try {
    listed = await listDmChannels();
    const store = useDmChannelsStore.getState();
    store.replaceAll(mergeDmConversations(listed, store.byId));
  } catch (error) {
    // A failed list says nothing about the conversations: what the sync loaded stays.
    console.error('list_dm_channels failed', error);
    const { ids, byId } = useDmChannelsStore.getState();
    listed = ids.map((id) => byId[id]);
  }
  try {
    await pullPersonalState();
  } catch (error) {
    console.error('directLoader: pullPersonalState failed', error);
  }
  if (!params.channelId && listed.length > 0) throw redirect(`/direct/${listed[0].id}`);
  return listed;
}

/** A conversation opened from the page changes nothing the loader reads; "/direct" alone runs it again. */
export function directShouldRevalidate({ nextParams, formMethod, defaultShouldRevalidate }: ShouldRevalidateFunctionArgs): boolean {
  if (nextParams.channelId && !formMethod) return false;
  return defaultShouldRevalidate;
}
