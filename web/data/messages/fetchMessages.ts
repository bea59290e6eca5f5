import { apiRequest } from '../api/apiRequest';
import { ListMessagesResponse } from '../records/messages';

/** One page of a channel's messages, always oldest first. */
export type MessagePage = ListMessagesResponse;

export interface MessagePageQuery {
  limit?: number;
  beforeId?: string;
  afterId?: string;
}

const given = (id: string | undefined): id is string => id !== undefined && id !== '' && id !== '0';

/**
 * A page of the channel's messages: the newest ones, or those before or after a message. The
 * service lists a page after a message oldest first and every other page newest first.
 */
export async function fetchMessages(channelId: string, { limit = 30, beforeId, afterId }: MessagePageQuery = {}): Promise<MessagePage> {
  const query = new URLSearchParams({ limit: String(limit) });
  if (given(beforeId)) query.set('before_message_id', beforeId);
  if (given(afterId)) query.set('after_message_id', afterId);
  const reply = ListMessagesResponse.fromJSON(
    await apiRequest({ method: 'GET', path: `/api/v1/channels/${encodeURIComponent(channelId)}/messages?${query}` }),
  );
  return given(afterId) ? reply : { ...reply, messages: [...reply.messages].reverse() };
}
