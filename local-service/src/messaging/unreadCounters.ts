import { compareIds, type Community, type MessageRecord } from '../community/community';
import type { ReadMarkers } from './readMarkers';

export interface Unread {
  /** Messages of others after the user's read marker. */
  count: number;
  /** Those of them that mention the user. */
  mentions: number;
}

interface Counted extends Unread {
  /** The channel's message list as counted: the community appends to it and replaces it on a removal. */
  messages: readonly MessageRecord[];
  length: number;
  /** The last message counted. */
  tail: MessageRecord | undefined;
  lastRead: string;
}

const mentions = (message: MessageRecord, userId: string): boolean => message.mentionEveryone || message.mentionIds.includes(userId);

/**
 * Each user's unread counts per channel, kept up to date by counting only what changed: new
 * messages are added to the count, a marker moved to the newest message empties it. A removal,
 * a marker moved into the middle or a message put before the counted ones count the channel anew.
 */
export class UnreadCounters {
  private readonly counted = new Map<string, Counted>();

  constructor(
    private readonly community: Community,
    private readonly readMarkers: ReadMarkers,
  ) {}

  of(userId: string, channelId: string): Unread {
    const messages = this.community.messagesOf(channelId);
    const lastRead = this.readMarkers.lastRead(userId, channelId);
    const key = `${userId}:${channelId}`;
    const held = this.counted.get(key);
    const counted = held && held.messages === messages ? this.advance(held, userId, lastRead) : undefined;
    const result = counted ?? this.count(messages, userId, lastRead);
    this.counted.set(key, result);
    return { count: result.count, mentions: result.mentions };
  }

  clear(): void {
    this.counted.clear();
  }

  /** The held count brought forward over the same list, or undefined when only a recount will do. */
  private advance(held: Counted, userId: string, lastRead: string): Counted | undefined {
    const { messages } = held;
    const newest = messages[messages.length - 1];
    if (lastRead !== held.lastRead) {
      const readAll = newest === undefined || compareIds(lastRead, newest.id) >= 0;
      return readAll ? { messages, length: messages.length, tail: newest, lastRead, count: 0, mentions: 0 } : undefined;
    }
    // The list is sorted by id: a message put before the counted end shifts the last counted one.
    if (messages.length < held.length || (held.length > 0 && messages[held.length - 1] !== held.tail)) return undefined;
    const next = { ...held, length: messages.length, tail: newest };
    for (const message of messages.slice(held.length)) this.add(next, message, userId, lastRead);
    return next;
  }

  private count(messages: readonly MessageRecord[], userId: string, lastRead: string): Counted {
    const counted: Counted = { messages, length: messages.length, tail: messages[messages.length - 1], lastRead, count: 0, mentions: 0 };
    for (const message of messages) this.add(counted, message, userId, lastRead);
    return counted;
  }

  private add(counted: Unread, message: MessageRecord, userId: string, lastRead: string): void {
    if (message.authorId === userId || compareIds(message.id, lastRead) <= 0) return;
    counted.count += 1;
    if (mentions(message, userId)) counted.mentions += 1;
  }
}
