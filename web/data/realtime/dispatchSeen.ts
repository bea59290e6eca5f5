export const DISPATCH_SEEN_CAP = 500;
export const DISPATCH_SEEN_MAX_AGE_MS = 300_000;

// Event key -> when it was remembered, in insertion order. Shared by every stream.
const seen = new Map<string, number>();

function prune(now: number): void {
  for (const [key, at] of seen) if (now - at > DISPATCH_SEEN_MAX_AGE_MS) seen.delete(key);
  // A full map of fresh keys is dropped whole rather than kept growing.
  if (seen.size >= DISPATCH_SEEN_CAP) seen.clear();
}

/** True when the event is new (and is now remembered); an event without id always counts as new. */
export function markDispatchEventSeen(eventId: string, streamType: number): boolean {
  if (eventId === '') return true;
  const key = `${eventId}:${streamType}`;
  if (seen.has(key)) return false;
  const now = Date.now();
  if (seen.size >= DISPATCH_SEEN_CAP) prune(now);
  seen.set(key, now);
  return true;
}

export function clearSeenDispatchEvents(): void {
  seen.clear();
}
