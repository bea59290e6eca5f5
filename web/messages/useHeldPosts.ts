import { useEffect, useMemo, useState } from 'react';
import { useMessagesStore, type Post } from '../data';

type Held = Pick<ReturnType<typeof useMessagesStore.getState>, 'byId' | 'ids'>;
const heldOf = ({ byId, ids }: Held): Held => ({ byId, ids });

// A change after a quiet spell of this long shows at once; one sooner waits for the next frame.
const QUIET_MS = 16;

/**
 * The held posts of the open channel, oldest first. A single change shows at once, a burst of
 * live messages is taken once per frame: it costs one render of the feed, not one per message.
 */
export function useHeldPosts(): Post[] {
  const [held, setHeld] = useState(() => heldOf(useMessagesStore.getState()));
  useEffect(() => {
    let frame = 0;
    let lastTake = 0;
    const take = () => {
      frame = 0;
      lastTake = performance.now();
      setHeld((shown) => {
        const next = useMessagesStore.getState();
        return next.byId === shown.byId && next.ids === shown.ids ? shown : heldOf(next);
      });
    };
    // What changed between the first render and this subscription counts too.
    take();
    const unsubscribe = useMessagesStore.subscribe((state, previous) => {
      if (state.byId === previous.byId && state.ids === previous.ids) return;
      // A whole new window (another channel, a first page) shows at once.
      if (state.windowEpoch !== previous.windowEpoch || state.ids.length === 0) {
        cancelAnimationFrame(frame);
        return take();
      }
      if (frame) return;
      if (performance.now() - lastTake > QUIET_MS) take();
      else frame = requestAnimationFrame(take);
    });
    return () => {
      unsubscribe();
      cancelAnimationFrame(frame);
    };
  }, []);
  return useMemo(() => [...held.ids].map((id) => held.byId.get(id)).filter((post): post is Post => !!post), [held]);
}
