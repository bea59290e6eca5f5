// One flag for the whole process: while the user talks into group voice, the main room's
// microphone is silenced. Listeners see only real changes.
type Listener = (suppressed: boolean) => void;

let suppressed = false;
const listeners = new Set<Listener>();

export function primaryMicGate(): boolean {
  return suppressed;
}

export function setPrimaryMicGate(value: boolean): void {
  if (value === suppressed) return;
  suppressed = value;
  for (const listener of [...listeners]) {
    try {
      listener(value);
    } catch (error) {
      console.error('primaryMicGate listener failed', error);
    }
  }
}

export function onPrimaryMicGateChange(listener: Listener): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}
