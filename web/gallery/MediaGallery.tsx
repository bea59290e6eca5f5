import { useEffect, useMemo, useRef } from 'react';
import { useTranslation } from 'react-i18next';
import { currentLanguage, i18n } from '../platform/i18n/i18n';
import { Spinner } from '../ui/loaders';
import { StateMessage } from '../ui/placeholders';
import { GalleryTile } from './GalleryTile';
import { groupMediaByMonth } from './mediaGroups';
import { useChannelMedia } from './useChannelMedia';
import './gallery.css';

/** Calls back whenever the element comes into view of its scrolling panel. */
function useSentinel(onVisible: () => void) {
  const sentinel = useRef<HTMLDivElement>(null);
  const callback = useRef(onVisible);
  callback.current = onVisible;
  useEffect(() => {
    const element = sentinel.current;
    if (!element) return;
    const observer = new IntersectionObserver((entries) => {
      if (entries.some((entry) => entry.isIntersecting)) callback.current();
    });
    observer.observe(element);
    return () => observer.disconnect();
  });
  return sentinel;
}

/** The conversation's images by month, newest first, loading older ones as the panel scrolls. */
export function MediaGallery({ channelId, active }: { channelId: string; active: boolean }) {
  const { t } = useTranslation(undefined, { i18n });
  const { items, hasMore, status, loadMore, retry } = useChannelMedia(channelId, active);
  // The month names follow the interface language, which `t` changes with.
  const groups = useMemo(() => groupMediaByMonth(items, currentLanguage()), [items, t]);
  const sentinel = useSentinel(loadMore);

  if (status === 'error' && items.length === 0) {
    return <StateMessage message={t('mediaGallery.error')} action={{ label: t('mediaGallery.retry'), onClick: retry }} />;
  }
  if (status === 'ready' && items.length === 0) return <StateMessage message={t('mediaGallery.empty')} />;
  return (
    <div className="MediaGallery" data-testid="media-gallery">
      {groups.map((group, index) => (
        <section key={`${group.key}:${index}`} className="MediaGallery-month" data-month={group.key}>
          <h3 className="MediaGallery-heading">{group.label}</h3>
          <div className="MediaGallery-grid">
            {group.items.map((item) => (
              <GalleryTile key={`${item.messageId}:${item.attachment.id}`} channelId={channelId} item={item} />
            ))}
          </div>
        </section>
      ))}
      {hasMore && <div ref={sentinel} className="MediaGallery-sentinel" data-testid="media-gallery-sentinel" />}
      {status === 'loading' && (
        <div className="MediaGallery-loading">
          <Spinner size={24} />
        </div>
      )}
    </div>
  );
}
