import { create } from 'zustand';
import type { ServerEvent } from '../records/serverEvents';

/** A server event as the views use it; times in milliseconds. */
export interface ServerEventView {
  id: string;
  serverId: string;
  name: string;
  description: string;
  startsAt: number;
  endsAt: number;
  /** The creator's user id. */
  createdBy: string;
  createdAt: number;
  updatedAt: number;
}

const millis = (value: string): number => {
  const ms = Number(value);
  return Number.isFinite(ms) ? ms : 0;
};

/** A server event record as the views use it; a time that is not a number reads as 0. */
export function toServerEvent(event: ServerEvent): ServerEventView {
  return {
    id: event.id,
    serverId: event.serverId,
    name: event.name,
    description: event.description,
    startsAt: millis(event.startsAt),
    endsAt: millis(event.endsAt),
    createdBy: event.createdBy,
    createdAt: millis(event.createdAt),
    updatedAt: millis(event.updatedAt),
  };
}

/** "idle" is the status of a server without an entry. */
export type ServerEventsStatus = 'idle' | 'loading' | 'ready' | 'error' | 'denied';

interface ServerEventsState {
  /** Each server's events, always in `compareServerEvents` order. */
  byServerId: Record<string, ServerEventView[]>;
  status: Record<string, ServerEventsStatus>;
  /** Raised by every realtime change of a server's list. */
  dataVersion: Record<string, number>;
  /** Ignored when the held copy was updated later. */
  upsert: (event: ServerEventView) => void;
  remove: (serverId: string, eventId: string) => void;
  replaceAll: (serverId: string, events: readonly ServerEventView[]) => void;
  setStatus: (serverId: string, status: ServerEventsStatus) => void;
  clear: () => void;
}

/** By start; on equal starts the shorter id first (numeric ids order as numbers), then by text. */
export function compareServerEvents(a: ServerEventView, b: ServerEventView): number {
  if (a.startsAt !== b.startsAt) return a.startsAt - b.startsAt;
  if (a.id.length !== b.id.length) return a.id.length - b.id.length;
  return a.id < b.id ? -1 : a.id > b.id ? 1 : 0;
}

const sorted = (events: readonly ServerEventView[]) => [...events].sort(compareServerEvents);

export const useServerEventsStore = create<ServerEventsState>()((set, get) => {
  const bumped = (serverId: string) => ({ ...get().dataVersion, [serverId]: (get().dataVersion[serverId] ?? 0) + 1 });
  return {
    byServerId: {},
    status: {},
    dataVersion: {},
    upsert: (event) => {
      const held = get().byServerId[event.serverId] ?? [];
      if (held.some((other) => other.id === event.id && other.updatedAt > event.updatedAt)) return;
      const events = sorted([...held.filter((other) => other.id !== event.id), event]);
      set({ byServerId: { ...get().byServerId, [event.serverId]: events }, dataVersion: bumped(event.serverId) });
    },
    remove: (serverId, eventId) => {
      const held = get().byServerId[serverId];
      if (!held) return;
      const events = held.filter((event) => event.id !== eventId);
      set({ byServerId: { ...get().byServerId, [serverId]: events }, dataVersion: bumped(serverId) });
    },
    replaceAll: (serverId, events) => set({ byServerId: { ...get().byServerId, [serverId]: sorted(events) } }),
    setStatus: (serverId, status) => set({ status: { ...get().status, [serverId]: status } }),
    clear: () => set({ byServerId: {}, status: {}, dataVersion: {} }),
  };
});
