import { useEffect, useState } from 'react';

export const FEED_READY_TIMEOUT_MS = 400;

const itemListShown = (scroller: HTMLElement): boolean => {
  const list = scroller.querySelector<HTMLElement>('[data-testid="virtuoso-item-list"]');
  return list !== null && list.style.visibility !== 'hidden';
};

/**
 * Whether the list has put itself in place for this channel and window: the virtual list keeps its
 * items hidden until it has positioned them. Ready at the latest 400 ms after the scroller appeared.
 */
export function useFeedReady(channelId: string, windowEpoch: number): { ready: boolean; scrollerRef: (element: HTMLElement | null) => void } {
  const [scroller, setScroller] = useState<HTMLElement | null>(null);
  const [readyFor, setReadyFor] = useState<string | null>(null);
  const key = `${channelId}:${windowEpoch}`;
  const ready = readyFor === key;

  useEffect(() => {
    if (!scroller || ready) return;
    const markReady = () => setReadyFor(key);
    if (itemListShown(scroller)) {
      markReady();
      return;
    }
    const observer = new MutationObserver(() => {
      if (itemListShown(scroller)) markReady();
    });
    observer.observe(scroller, { subtree: true, childList: true, attributes: true, attributeFilter: ['style'] });
    const timer = setTimeout(markReady, FEED_READY_TIMEOUT_MS);
    return () => {
      observer.disconnect();
      clearTimeout(timer);
    };
  }, [scroller, key, ready]);

  return { ready, scrollerRef: setScroller };
}
