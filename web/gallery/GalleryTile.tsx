import { useEffect, useState } from 'react';
import { getCachedAttachmentUrl, loadAttachmentUrl } from '../messages/attachmentCache';
import type { GalleryItem } from './mediaApi';

interface GalleryTileProps {
  channelId: string;
  item: GalleryItem;
  onOpen: (url: string) => void;
}

/** A square, cropped picture; a click opens it, or tries again when it failed to load. */
export function GalleryTile({ channelId, item, onOpen }: GalleryTileProps) {
  const attachmentId = String(item.attachment.id);
  const [url, setUrl] = useState(() => getCachedAttachmentUrl(attachmentId));
  const [failed, setFailed] = useState(false);
  const [attempt, setAttempt] = useState(0);

  useEffect(() => {
    if (url) return;
    let live = true;
    loadAttachmentUrl(channelId, item.messageId, attachmentId).then(
      (loaded) => live && setUrl(loaded),
      () => live && setFailed(true),
    );
    return () => {
      live = false;
    };
  }, [url, channelId, item.messageId, attachmentId, attempt]);

  const click = () => {
    if (url) return onOpen(url);
    if (!failed) return;
    setFailed(false);
    setAttempt((count) => count + 1);
  };
  return (
    <button type="button" className="GalleryTile" data-failed={failed || undefined} data-message-id={item.messageId} onClick={click}>
      {url && <img src={url} alt="" />}
    </button>
  );
}
