import { create } from 'zustand';

interface ClockState {
  /** Milliseconds; moved on by the clock hook of the views that hide ended events. */
  now: number;
}

export const useClockStore = create<ClockState>()(() => ({ now: Date.now() }));
