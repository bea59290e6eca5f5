import { afterEach, describe, expect, it, vi } from 'vitest';
import { onPrimaryMicGateChange, primaryMicGate, setPrimaryMicGate } from './primaryMicGate';

describe('primaryMicGate', () => {
  afterEach(() => setPrimaryMicGate(false));

  it('tells listeners only of changes, and a failing listener does not stop the others', () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const seen: boolean[] = [];
    const offFailing = onPrimaryMicGateChange(() => {
      throw new Error('boom');
    });
    const off = onPrimaryMicGateChange((value) => seen.push(value));

    setPrimaryMicGate(false);
    setPrimaryMicGate(true);
    setPrimaryMicGate(true);
    off();
    setPrimaryMicGate(false);

    expect(seen).toEqual([true]);
    expect(primaryMicGate()).toBe(false);
    expect(error).toHaveBeenCalledWith('primaryMicGate listener failed', expect.any(Error));
    offFailing();
    error.mockRestore();
  });
});
