import type { ChatMessage } from '../records/messages';

/** A message created or deleted anywhere, as told to the open channel's media gallery. */
export type MessageDispatchNotice =
  | { kind: 'created'; channelId: string; message: ChatMessage }
  | { kind: 'deleted'; channelId: string; messageId: string };

type MessageDispatchListener = (notice: MessageDispatchNotice) => void;

const listeners = new Set<MessageDispatchListener>();

/** Registers a listener; answers its remover. */
export function onMessageDispatch(listener: MessageDispatchListener): () => void {
  listeners.add(listener);
  return () => void listeners.delete(listener);
}

export function tellMessageDispatch(notice: MessageDispatchNotice): void {
  for (const listener of [...listeners]) listener(notice);
}
