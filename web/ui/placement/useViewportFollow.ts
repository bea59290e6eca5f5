import { useEffect, useRef, type RefObject } from 'react';

/**
 * While `active`, calls `update` on every scroll anywhere in the document (capture phase, so
 * scrolling containers count too) and on every window resize. Scrolls that start inside
 * `ignoreScrollWithin` (a list scrolling inside the floating part itself) are skipped.
 */
export function useViewportFollow(
  active: boolean,
  update: () => void,
  ignoreScrollWithin?: RefObject<Element | null>,
): void {
  const latest = useRef(update);
  latest.current = update;
  useEffect(() => {
    if (!active) return;
    const onScroll = (event: Event) => {
      const inside = ignoreScrollWithin?.current;
      if (inside && event.target instanceof Node && inside.contains(event.target)) return;
      latest.current();
    };
    const onResize = () => latest.current();
    document.addEventListener('scroll', onScroll, true);
    window.addEventListener('resize', onResize);
    return () => {
      document.removeEventListener('scroll', onScroll, true);
      window.removeEventListener('resize', onResize);
    };
  }, [active, ignoreScrollWithin]);
}
