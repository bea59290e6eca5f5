import { listen, type BridgeEvent, type Unlisten } from './bindings';

/**
 * Registers an event handler for a component's lifetime; returns the effect's cleanup.
 * The registration completes asynchronously, so a cleanup that runs first marks it
 * cancelled and the remover is called as soon as it arrives.
 */
export function listenWhileMounted<T = unknown>(event: string, handler: (event: BridgeEvent<T>) => void): () => void {
  let cancelled = false;
  let unlisten: Unlisten | null = null;
  listen<T>(event, handler).then(
    (remove) => {
      if (cancelled) remove();
      else unlisten = remove;
    },
    (error: unknown) => console.error(`[bridge] failed to listen to ${event}`, error),
  );
  return () => {
    cancelled = true;
    unlisten?.();
    unlisten = null;
  };
}
