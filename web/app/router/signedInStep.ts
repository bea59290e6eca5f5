import { whenNeighbourProvided, type RealtimeNeighbours } from '../../data/realtime/realtimeNeighbours';
import { useSessionStore } from '../../data/session/useSessionStore';

/**
 * Runs a feature's step for the signed-in user as soon as the feature's code has provided it: at
 * once when it has, else when its chunk arrives. A step that arrives after that user signed out
 * is dropped.
 */
export function signedInStep<K extends keyof RealtimeNeighbours>(name: K, userId: string, step: (operation: RealtimeNeighbours[K]) => void): void {
  whenNeighbourProvided(name, (operation) => {
    const me = useSessionStore.getState().me;
    if (me && String(me.id) === userId) step(operation);
  });
}
