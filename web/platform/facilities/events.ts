import { invoke } from '../bridge/bindings';

// The shell's event facility.
//
// | command             | arguments          | reply |
// |---------------------|--------------------|-------|
// | plugin:event|emit   | { event, payload } | null  |
//
// The shell delivers the event to every listener: its own and the page's (through the
// bridge's event signal, as { event, id, payload }).

/** Emits an event through the shell, so that the page's own listeners receive it too. */
export async function emitAppEvent(event: string, payload?: unknown): Promise<void> {
  await invoke<null>('plugin:event|emit', { event, payload: payload ?? null });
}
