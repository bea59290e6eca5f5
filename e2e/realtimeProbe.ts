// What the realtime e2e test loads into the page: the signed-in session, the realtime layer and
// the stores it fills, driven the way the root loader and the channel view drive them.
import type { ServerPublicationContext } from 'centrifuge';
import {
  getRealtimeClient,
  onMessageDispatch,
  pullPersonalState,
  setupRealtimeHandlers,
  signOut as endSession,
  syncChannelDispatchSubscription,
  syncPersonalDispatchSubscription,
  useDmChannelsStore,
  useMessagesStore,
  useSessionStore,
} from '../web/data';

/** Once the back end holds a session: the user, the handlers, the personal stream, the first pull. Answers the user's id. */
export async function startRealtime(): Promise<string> {
  const session = useSessionStore.getState();
  await session.fetchMe();
  const { me, error } = useSessionStore.getState();
  if (!me) throw new Error(`nobody is signed in (${error})`);
  await setupRealtimeHandlers();
  await syncPersonalDispatchSubscription(me.id);
  await pullPersonalState();
  return me.id;
}

/** Entering a channel: the message store serves it and the channel's stream is the open one. */
export async function openChannel(channelId: string): Promise<void> {
  useMessagesStore.getState().setActiveChannelId(channelId);
  await syncChannelDispatchSubscription(channelId);
}

export function signOut(): Promise<void> {
  return endSession({ redirect: false });
}

/** The open channel's messages, in display order. */
export function heldMessages(): Array<{ id: string; author?: string; content: string }> {
  const { ids, byId } = useMessagesStore.getState();
  return [...ids].map((id) => ({ id, author: byId.get(id)?.author?.username, content: byId.get(id)?.content ?? '' }));
}

/** Unread count of each direct conversation in the store. */
export function dmUnreadCounts(): Record<string, number> {
  const { ids, byId } = useDmChannelsStore.getState();
  return Object.fromEntries(ids.map((id) => [id, byId[id].unreadCount]));
}

// What reached the page since `hearDispatches` (called once per page): message events the
// realtime layer handled on any stream, and the channels of the connection's server-side
// (personal) publications.
const heard = { messages: [] as string[], publications: [] as string[] };

export async function hearDispatches(): Promise<void> {
  const client = await getRealtimeClient();
  client.on('publication', (ctx: ServerPublicationContext) => heard.publications.push(ctx.channel));
  onMessageDispatch((notice) => heard.messages.push(notice.kind === 'created' ? notice.message.id : notice.messageId));
}

export function heardDispatches(): typeof heard {
  return { messages: [...heard.messages], publications: [...heard.publications] };
}
