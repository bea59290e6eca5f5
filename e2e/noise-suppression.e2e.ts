import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { launchApp, type RunningApp } from './support/launchApp';
import { loadProbe } from './support/pageProbe';
import type * as NoiseProbe from './noiseSuppressionProbe';

// RNNoise in the real engine: steady noise comes out much quieter at 48 kHz, the processor ends
// when told to, and a context at another rate refuses it while the signal still passes unchanged.

const PROBE = 'vornNoiseSuppressionProbe';
type Probe = typeof NoiseProbe;

describe('noise suppression in the real engine', () => {
  let app: RunningApp;
  const inPage = <K extends keyof Probe>(name: K): Promise<Awaited<ReturnType<Probe[K]>>> =>
    app.page.evaluate(([probe, call]) => (window as any)[probe][call](), [PROBE, name] as const);

  beforeAll(async () => {
    app = await launchApp();
    await loadProbe(app.page, 'noiseSuppressionProbe.ts', PROBE);
  });

  afterAll(async () => {
    await app?.stop();
  });

  test('steady noise at 48 kHz: the node reports ready and the wet signal is far below the dry one', async () => {
    const { dry, wet, readyAtSec } = await inPage('rnnoiseOnNoise');
    expect(readyAtSec).not.toBeNull();
    expect(readyAtSec).toBeLessThan(7);
    expect(wet).toBeLessThan(dry * 0.25);
  });

  test('told to end, the processor ends: its output falls silent for good', async () => {
    const { endedAtSec, silentAfter } = await inPage('rnnoiseAfterEndMessage');
    expect(endedAtSec).not.toBeNull();
    expect(silentAfter).toBe(true);
  });

  test('a 44.1 kHz context refuses RNNoise and the signal passes unprocessed', async () => {
    const { error, dry, passed } = await inPage('rnnoiseAt44100');
    expect(error).toBe('[noise-suppression] needs a 48000 Hz context, got 44100 Hz');
    expect(passed).toBeCloseTo(dry, 2);
  });
});
