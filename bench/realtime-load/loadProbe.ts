// What the load benchmark loads into the page: the realtime probe of the e2e tests, and a record
// of when each live message reached the message store.
import { useMessagesStore } from '../../web/data';

export { openChannel, signOut, startRealtime } from '../../e2e/realtimeProbe';

const arrivals = new Map<string, number>();

/** From now on, the time each newly added newest message was applied to the store. */
export function recordArrivals(): void {
  useMessagesStore.subscribe((state, previous) => {
    const id = state.newestMessageId;
    if (id !== null && id !== previous.newestMessageId && !arrivals.has(id)) arrivals.set(id, Date.now());
  });
}

/** The arrivals recorded so far (message id and time in ms), forgotten once taken. */
export function takeArrivals(): Array<[string, number]> {
  const taken = [...arrivals];
  arrivals.clear();
  return taken;
}

export function heldCount(): number {
  return useMessagesStore.getState().ids.length;
}
