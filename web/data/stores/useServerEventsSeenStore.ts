import { create } from 'zustand';

interface ServerEventsSeenState {
  /** Per server, the time (ms) up to which its events count as seen by the current user. */
  byServerId: Record<string, number>;
}

/** Written by the server-events feature through `setState`; it also keeps the marks in local storage. */
export const useServerEventsSeenStore = create<ServerEventsSeenState>()(() => ({ byServerId: {} }));
