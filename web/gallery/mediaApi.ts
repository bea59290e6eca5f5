import { apiRequest } from '../data/api/apiRequest';
import type { Attachment } from '../data/records/attachments';
import { ListChannelAttachmentsResponse } from '../data/records/attachments';

export const MEDIA_PAGE_SIZE = 50;

/** One image of a conversation. */
export interface GalleryItem {
  attachment: Attachment;
  messageId: string;
  /** "" when the reply names no author. */
  authorId: string;
  /** Milliseconds since the epoch. */
  createdAt: number;
}

export interface MediaPage {
  items: GalleryItem[];
  hasMore: boolean;
}

/** A page of the channel's attachments, newest first; items without an attachment are left out. */
export async function listChannelAttachments(channelId: string, options: { limit?: number; beforeMessageId?: string } = {}): Promise<MediaPage> {
  const params = new URLSearchParams({ limit: String(options.limit ?? MEDIA_PAGE_SIZE) });
  if (options.beforeMessageId) params.set('before_message_id', options.beforeMessageId);
  const reply = ListChannelAttachmentsResponse.fromJSON(
    await apiRequest({ method: 'GET', path: `/api/v1/channels/${encodeURIComponent(channelId)}/attachments?${params}` }),
  );
  const items: GalleryItem[] = [];
  for (const item of reply.items) {
    if (!item.attachment) continue;
    items.push({ attachment: item.attachment, messageId: item.messageId, authorId: item.author?.id ?? '', createdAt: Number(item.createdAt) });
  }
  return { items, hasMore: reply.hasMore };
}
