import { useEffect, useRef, useState } from 'react';
import type { PostGroup } from './postGrouping';
import { topVisibleDayKey, type RenderedRow } from './stickyDay';

interface StickyState {
  key: string;
  armed: boolean;
  dayKey: string | null;
  /** The history's start text is in view: the first group's own divider shows the day there. */
  atStart: boolean;
}

function historyStartInView(scroller: HTMLElement, top: number): boolean {
  const start = scroller.querySelector('.FeedEdge-historyEnd');
  return start !== null && start.getBoundingClientRect().bottom > top;
}

function renderedRows(scroller: HTMLElement): RenderedRow[] {
  const list = scroller.querySelector('[data-testid="virtuoso-item-list"]');
  if (!list) return [];
  return [...list.children].flatMap((child) => {
    const itemIndex = Number((child as HTMLElement).dataset.itemIndex);
    return Number.isFinite(itemIndex) ? [{ itemIndex, bottom: child.getBoundingClientRect().bottom }] : [];
  });
}

/**
 * The day of the topmost visible group for the floating date, or null until the reader has moved
 * the list (a wheel, touch, press or key) or a scroll has brought another day to the top.
 */
export function useStickyDayKey(
  channelId: string,
  windowEpoch: number,
  groups: readonly PostGroup[],
  firstItemIndex: number,
): { stickyDayKey: string | null; scrollerRef: (element: HTMLElement | null) => void } {
  const [scroller, setScroller] = useState<HTMLElement | null>(null);
  const key = `${channelId}:${windowEpoch}`;
  const [state, setState] = useState<StickyState>({ key, armed: false, dayKey: null, atStart: false });
  // The scroll listener reads the newest groups without being set up again on every page.
  const latest = useRef({ key, groups, firstItemIndex });
  latest.current = { key, groups, firstItemIndex };

  useEffect(() => {
    if (!scroller) return;
    let frame = 0;
    const check = () => {
      frame = 0;
      const { key: current, groups: shown, firstItemIndex: first } = latest.current;
      const top = scroller.getBoundingClientRect().top;
      const dayKey = topVisibleDayKey(
        { top, scrollHeight: scroller.scrollHeight, clientHeight: scroller.clientHeight },
        renderedRows(scroller),
        shown,
        first,
      );
      if (dayKey === null) return;
      const atStart = historyStartInView(scroller, top);
      setState((previous) =>
        previous.key === current && previous.dayKey === dayKey && previous.atStart === atStart ? previous : { key: current, armed: true, dayKey, atStart },
      );
    };
    const onScroll = () => {
      if (frame === 0) frame = requestAnimationFrame(check);
    };
    const arm = () => {
      const current = latest.current.key;
      setState((previous) =>
        previous.key === current ? (previous.armed ? previous : { ...previous, armed: true }) : { key: current, armed: true, dayKey: null, atStart: false },
      );
    };
    const passive = { passive: true } as const;
    scroller.addEventListener('scroll', onScroll, passive);
    scroller.addEventListener('wheel', arm, passive);
    scroller.addEventListener('touchmove', arm, passive);
    scroller.addEventListener('pointerdown', arm, passive);
    window.addEventListener('keydown', arm, { passive: true, capture: true });
    return () => {
      if (frame !== 0) cancelAnimationFrame(frame);
      scroller.removeEventListener('scroll', onScroll);
      scroller.removeEventListener('wheel', arm);
      scroller.removeEventListener('touchmove', arm);
      scroller.removeEventListener('pointerdown', arm);
      window.removeEventListener('keydown', arm, { capture: true });
    };
  }, [scroller]);

  const stickyDayKey = state.key === key && state.armed && !state.atStart ? state.dayKey : null;
  return { stickyDayKey, scrollerRef: setScroller };
}
