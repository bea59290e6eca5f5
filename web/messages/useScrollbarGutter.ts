import { useEffect, useState } from 'react';

/** The width of the scroller's vertical scroll bar in px, kept current as the scroller resizes. */
export function useScrollbarGutter(): { gutter: number; scrollerRef: (element: HTMLElement | null) => void } {
  const [scroller, setScroller] = useState<HTMLElement | null>(null);
  const [gutter, setGutter] = useState(0);

  useEffect(() => {
    if (!scroller) return;
    const measure = () => setGutter(scroller.offsetWidth - scroller.clientWidth);
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(scroller);
    return () => observer.disconnect();
  }, [scroller]);

  return { gutter, scrollerRef: setScroller };
}
