import { useEffect, useState } from 'react';
import { lastSeenPostId } from './lastSeenPost';

function seenIn(scroller: HTMLElement): string | null {
  const view = scroller.getBoundingClientRect();
  const rendered = [...scroller.querySelectorAll<HTMLElement>('[data-message-id]')].map((element) => {
    const box = element.getBoundingClientRect();
    return { id: element.dataset.messageId ?? '', top: box.top, bottom: box.bottom };
  });
  return lastSeenPostId(view, rendered);
}

/**
 * The newest message of the feed seen whole, for the read marker of a window that does not reach
 * the newest message. Measured once a frame at most: after a scroll, a resize of the feed, and
 * whenever `layoutKey` (the shown messages and the list's readiness) changes.
 */
export function useLastSeenPostId(layoutKey: string): { lastSeenPostId: string | null; scrollerRef: (element: HTMLElement | null) => void } {
  const [scroller, setScroller] = useState<HTMLElement | null>(null);
  const [seen, setSeen] = useState<string | null>(null);

  useEffect(() => {
    if (!scroller) {
      setSeen(null);
      return;
    }
    let frame = 0;
    const check = () => {
      frame = 0;
      setSeen(seenIn(scroller));
    };
    const schedule = () => {
      if (frame === 0) frame = requestAnimationFrame(check);
    };
    schedule();
    const resizes = new ResizeObserver(schedule);
    resizes.observe(scroller);
    scroller.addEventListener('scroll', schedule, { passive: true });
    return () => {
      if (frame !== 0) cancelAnimationFrame(frame);
      resizes.disconnect();
      scroller.removeEventListener('scroll', schedule);
    };
  }, [scroller, layoutKey]);

  return { lastSeenPostId: seen, scrollerRef: setScroller };
}
