import { useMembershipsStore } from '../data/stores/useMembershipsStore';

// Keeps replies that were already on their way from undoing what happened meanwhile: every
// `fetchServer`, `searchServers` and `loadMyServers` call is a generation that notes the servers
// left, and the memberships added, while it ran.

interface Generation {
  left: Set<string>;
  added: Set<string>;
}

let lastGeneration = 0;
const running = new Map<number, Generation>();
const leftListeners = new Set<(serverId: string) => void>();

/** Opens a generation; `close` must follow in every case. */
export function openGeneration(): { number: number; left: ReadonlySet<string>; added: ReadonlySet<string>; close: () => void } {
  const number = ++lastGeneration;
  const generation: Generation = { left: new Set(), added: new Set() };
  running.set(number, generation);
  return { number, left: generation.left, added: generation.added, close: () => running.delete(number) };
}

/** Adds a membership (join, creation, a reply saying so), noted by every running generation. */
export function addMembership(serverId: string): void {
  for (const generation of running.values()) {
    generation.added.add(serverId);
    generation.left.delete(serverId);
  }
  useMembershipsStore.getState().add(serverId);
}

/** The server is left: running replies may not bring it back; the listeners hear of it. */
export function markServerLeft(serverId: string): void {
  for (const generation of running.values()) {
    generation.left.add(serverId);
    generation.added.delete(serverId);
  }
  useMembershipsStore.getState().remove(serverId);
  for (const listener of [...leftListeners]) listener(serverId);
}

/** Registers a listener of every server left; answers its remover. */
export function onServerLeft(listener: (serverId: string) => void): () => void {
  leftListeners.add(listener);
  return () => void leftListeners.delete(listener);
}
