import type { ServerMemberUpdatedEvent } from './dispatchPayloads';
import type { ServerEventView } from '../stores/useServerEventsStore';
import type { Server } from '../stores/useServersStore';

/**
 * What the realtime layer, and the shell's loaders and start-up, call in the messaging and
 * servers features. Those features sit above the data layer, so they hand their operations in
 * (`provideRealtimeNeighbours`) instead of being imported; an operation not provided yet is skipped.
 */
export interface RealtimeNeighbours {
  // Messaging
  loadBlocks: () => Promise<unknown>;
  startDmNotifier: () => void;
  stopDmNotifier: () => void;
  enableDmNotifier: () => void;
  startMentionNotifier: () => void;
  stopMentionNotifier: () => void;
  armMentionNotifier: () => void;
  clearAttachmentCache: () => void;
  notifyServerEvent: (view: ServerEventView) => void;
  clearNotifiedServerEvents: () => void;
  // Servers and community
  loadMyServers: () => Promise<Server[]>;
  fetchServer: (serverId: string) => Promise<unknown>;
  /** Takes the open server's channel list again; nothing for another server. */
  refreshServerChannels: (serverId: string) => Promise<unknown>;
  markServerLeft: (serverId: string) => void;
  onServerMemberUpdated: (event: ServerMemberUpdatedEvent) => void;
  onServerMemberRemoved: (serverId: string, userId: string) => void;
  applyOwnMemberUpdate: (serverId: string, role: number, canUseGlobalVoice: boolean, canUseGroupVoice: boolean) => void;
  refreshMembers: (serverId: string) => Promise<unknown>;
  notifyJoinRequestsChanged: (serverId: string) => void;
  loadServerEvents: (serverId: string) => Promise<unknown>;
  readableEventServers: () => readonly string[];
  deniedEventServers: () => readonly string[];
  resetServerEvents: () => void;
  clearEventsSeenMarks: () => void;
  setEventsSeenUser: (userId: string | null) => void;
  ensureServerEventsSeenMark: (serverId: string) => void;
  /** Registers a listener for every server removed from the memberships; returns its remover. */
  onServerRemoved: (listener: (serverId: string) => void) => () => void;
}

let provided: Partial<RealtimeNeighbours> = {};
const waiting = new Map<keyof RealtimeNeighbours, Array<(operation: never) => void>>();

/** Adds or replaces operations; each feature calls this once when it is loaded. */
export function provideRealtimeNeighbours(operations: Partial<RealtimeNeighbours>): void {
  provided = { ...provided, ...operations };
  for (const name of Object.keys(operations) as Array<keyof RealtimeNeighbours>) {
    const callbacks = waiting.get(name);
    if (!callbacks) continue;
    waiting.delete(name);
    for (const callback of callbacks) callback(operations[name] as never);
  }
}

/** Calls back with the operation once it is provided: at once when it already is, else when its feature loads. */
export function whenNeighbourProvided<K extends keyof RealtimeNeighbours>(name: K, callback: (operation: RealtimeNeighbours[K]) => void): void {
  const operation = provided[name];
  if (operation) return callback(operation as RealtimeNeighbours[K]);
  waiting.set(name, [...(waiting.get(name) ?? []), callback as (operation: never) => void]);
}

export function realtimeNeighbours(): Partial<RealtimeNeighbours> {
  return provided;
}
