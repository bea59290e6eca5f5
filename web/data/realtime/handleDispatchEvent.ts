import { postFromMessage } from '../messages/post';
import { useMessagesStore } from '../messages/useMessagesStore';
import type { DispatchEvent } from './dispatchEvent';
import { handleMemberEvent } from './memberEvents';
import { tellMessageDispatch } from './messageDispatch';
import { parseDispatchEvent } from './parseDispatchEvent';
import { personalDispatchHandlers } from './personalDispatchHandlers';
import { checkPersonalStreamVersion } from './personalStreamVersion';

export function isActiveChannel(channelId: string): boolean {
  return useMessagesStore.getState().activeChannelId === channelId;
}

/**
 * One envelope of the personal stream or of the open channel's stream. Message events change
 * the open channel's store (keyed by id, so a message arriving on two streams is absorbed);
 * the rest go to the installed handlers.
 */
export function handleDispatchEvent(envelope: DispatchEvent): void {
  if (!checkPersonalStreamVersion(envelope)) return;
  const data = envelope.data;
  if (!data) return;
  const handlers = personalDispatchHandlers();
  const store = useMessagesStore.getState();
  switch (data.case) {
    case 'messageCreated': {
      const { message } = data.value;
      if (!message) return;
      tellMessageDispatch({ kind: 'created', channelId: message.channelId, message });
      // A window that does not reach the newest message must not grow a gap.
      if (isActiveChannel(message.channelId) && !store.hasMoreAfter) {
        store.addChannelPost(message.channelId, postFromMessage(message));
        store.setNewestMessageId(message.id);
      }
      return;
    }
    case 'messageUpdated': {
      const { message } = data.value;
      if (message && isActiveChannel(message.channelId) && store.getById(message.id)) {
        store.addChannelPost(message.channelId, postFromMessage(message));
      }
      return;
    }
    case 'messageDeleted': {
      const { channelId, messageId } = data.value;
      tellMessageDispatch({ kind: 'deleted', channelId, messageId });
      if (isActiveChannel(channelId)) store.remove(messageId);
      return;
    }
    case 'personalStateSyncRequired':
      return handlers.onPersonalStateSyncRequired?.();
    case 'serverChannelInboxSyncRequired':
      return handlers.onServerChannelInboxSyncRequired?.(data.value.serverId);
    case 'serverMemberUpdated':
    case 'serverMemberRemoved':
      return handleMemberEvent(envelope, handlers);
    case 'serverJoinRequestsChanged':
      return handlers.onServerJoinRequestsChanged?.(data.value.serverId);
    case 'myJoinRequestChanged':
      return handlers.onMyJoinRequestChanged?.(data.value.serverId);
    case 'userBlockCreated':
      return handlers.onUserBlockCreated?.(data.value);
    case 'userBlockDeleted':
      return handlers.onUserBlockDeleted?.(data.value);
    default:
      // Server and voice cases travel on the server-hint and voice-presence streams.
      return;
  }
}

/** Publication data of the personal stream or the open channel's stream; unreadable data is dropped. */
export function handleDispatchPublication(data: unknown): void {
  const event = parseDispatchEvent(data);
  if (event) handleDispatchEvent(event);
}
