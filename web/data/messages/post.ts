import { msToIso } from '../dates/dates';
import { randomId } from '../helpers/randomId';
import type { Attachment } from '../records/attachments';
import type { ChatMessage } from '../records/messages';
import type { User } from '../records/users';

/** The message record of the message list; "local:" ids mark posts the service has not acknowledged. */
export interface Post {
  type: number;
  content: string;
  id: string;
  channel_id: string;
  author?: User;
  mentions: User[];
  attachment?: Attachment;
  /** ISO 8601 in UTC with milliseconds. */
  timestamp: string;
  /** Equal to `timestamp` when never edited. */
  edited_timestamp: string;
  pinned: boolean;
  mention_everyone: boolean;
  /** The nonce of the send that made it, when known: it ties a pending post to the service's copy. */
  nonce?: string;
}

export const LOCAL_POST_ID_PREFIX = 'local:';

export interface PostFields {
  type?: number;
  content: string;
  id: string;
  channelId: string;
  author?: User;
  mentions?: User[];
  attachment?: Attachment;
  timestamp: string;
  editedTimestamp?: string;
  mentionEveryone?: boolean;
  nonce?: string;
}

/** What the service answered to a send. */
export interface SendMessageResult {
  /** Empty when the reply carried none. */
  messageId: string;
  /** Milliseconds as decimal text, "0" when absent. */
  acceptedAt: string;
  /** The nonce the send carried, as the service echoed it; empty when absent. */
  nonce: string;
}

const nowIso = () => new Date().toISOString();

/** A service time (milliseconds as text) as ISO text; absent, empty or "0" gives the fallback. */
export function isoOrFallback(value: string | null | undefined, fallback: string): string {
  if (!value || value === '0') return fallback;
  return msToIso(value, fallback);
}

export function toPost(fields: PostFields): Post {
  return {
    type: fields.type ?? 0,
    content: fields.content,
    id: fields.id,
    channel_id: fields.channelId,
    ...(fields.author ? { author: fields.author } : {}),
    mentions: fields.mentions ?? [],
    ...(fields.attachment ? { attachment: fields.attachment } : {}),
    timestamp: fields.timestamp,
    edited_timestamp: fields.editedTimestamp ?? fields.timestamp,
    pinned: false,
    mention_everyone: fields.mentionEveryone ?? false,
    ...(fields.nonce ? { nonce: fields.nonce } : {}),
  };
}

export function postFromMessage(message: ChatMessage): Post {
  const timestamp = isoOrFallback(message.createdAt, nowIso());
  return toPost({
    type: message.type,
    content: message.content,
    id: message.id,
    channelId: message.channelId,
    author: message.author,
    mentions: message.mentions,
    attachment: message.attachment,
    timestamp,
    editedTimestamp: isoOrFallback(message.editedAt, timestamp),
    mentionEveryone: message.mentionEveryone,
    nonce: message.nonce,
  });
}

/** The composer's post right after a send, under the service's id or a local one until it is known. */
export function pendingPostFromSendResult(
  channelId: string,
  content: string,
  result: SendMessageResult,
  author: User | undefined,
  attachment?: Attachment,
  mentions: User[] = [],
  mentionEveryone = false,
): Post {
  const time = isoOrFallback(result.acceptedAt, nowIso());
  const { messageId } = result;
  return toPost({
    content,
    // The send's nonce is random already, and finds the post at once when the service's copy arrives.
    id: messageId && messageId !== '0' ? messageId : `${LOCAL_POST_ID_PREFIX}${result.nonce || randomId()}`,
    channelId,
    author,
    mentions,
    attachment,
    timestamp: time,
    editedTimestamp: time,
    mentionEveryone,
    nonce: result.nonce,
  });
}
