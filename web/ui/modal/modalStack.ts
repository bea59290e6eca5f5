import { useSyncExternalStore } from 'react';

export interface ModalEntry {
  id: number;
  closeOnEsc: boolean;
  /** Always the latest close handler of its modal. */
  onClose: () => void;
}

// One stack for the whole front end, oldest first.
let entries: readonly ModalEntry[] = [];
let nextId = 1;
const subscribers = new Set<() => void>();
// The body's overflow before the first modal locked it; null while no lock is held.
let overflowBeforeLock: string | null = null;

function updateScrollLock() {
  if (entries.length > 0 && overflowBeforeLock === null) {
    overflowBeforeLock = document.body.style.overflow;
    document.body.style.overflow = 'hidden';
  } else if (entries.length === 0 && overflowBeforeLock !== null) {
    document.body.style.overflow = overflowBeforeLock;
    overflowBeforeLock = null;
  }
}

function changed(next: readonly ModalEntry[]) {
  entries = next;
  updateScrollLock();
  subscribers.forEach((notify) => notify());
}

export function pushModal(entry: Omit<ModalEntry, 'id'>): number {
  const id = nextId++;
  changed([...entries, { ...entry, id }]);
  return id;
}

export function updateModal(id: number, patch: Partial<Omit<ModalEntry, 'id'>>): void {
  if (!entries.some((entry) => entry.id === id)) return;
  changed(entries.map((entry) => (entry.id === id ? { ...entry, ...patch } : entry)));
}

export function removeModal(id: number): void {
  if (!entries.some((entry) => entry.id === id)) return;
  changed(entries.filter((entry) => entry.id !== id));
}

function subscribe(notify: () => void) {
  subscribers.add(notify);
  return () => subscribers.delete(notify);
}

const snapshot = () => entries;

/** The open modals, oldest first; re-renders on every change. */
export function useModalStack(): readonly ModalEntry[] {
  return useSyncExternalStore(subscribe, snapshot, snapshot);
}

/**
 * Escape belongs to the top modal only: a top modal that refuses Escape keeps the key from
 * closing the one below. An Escape that an open select list inside the modal already handled
 * (it cancels the key's default action) closes only that list, so a form is not lost with it.
 */
function closeTopModalOnEscape(event: KeyboardEvent) {
  if (event.key !== 'Escape' || event.defaultPrevented) return;
  const top = entries[entries.length - 1];
  if (!top?.closeOnEsc) return;
  event.stopPropagation();
  top.onClose();
}

if (typeof document !== 'undefined') document.addEventListener('keydown', closeTopModalOnEscape);
