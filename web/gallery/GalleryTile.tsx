import { AttachmentImage } from '../messages/AttachmentImage';
import type { GalleryItem } from './mediaApi';

/** One picture of the grid: the message's picture, square and cropped; a click opens it, or retries a failed one. */
export function GalleryTile({ channelId, item }: { channelId: string; item: GalleryItem }) {
  return (
    <div className="GalleryTile" data-message-id={item.messageId}>
      <AttachmentImage channelId={channelId} messageId={item.messageId} attachment={item.attachment} fill />
    </div>
  );
}
