import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { audioWorkletObjects } from './support/audioWorkletObjects';
import { launchApp, type RunningApp } from './support/launchApp';
import { loadProbe, probeCaller } from './support/pageProbe';
import type * as NoiseProbe from './noiseSuppressionProbe';

// RNNoise in the real engine: steady noise comes out much quieter at 48 kHz, the processor ends
// when told to, and a context at another rate refuses it while the signal still passes unchanged.

const PROBE = 'vornNoiseSuppressionProbe';
type Probe = typeof NoiseProbe;

describe('noise suppression in the real engine', () => {
  let app: RunningApp;
  const inPage = probeCaller<Probe>(() => app.page, PROBE);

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

  test('calls that ended leave no RNNoise module behind in the audio worklet, awake or asleep when they ended', async () => {
    const worklets = await audioWorkletObjects(app.page);
    const liveModules = () => worklets.count('WebAssembly.Instance.prototype');
    for (const asleep of [false, true, false, true]) {
      await inPage('startCall', asleep);
      await expect.poll(liveModules).toBeGreaterThanOrEqual(1);
      await inPage('endCall');
    }
    await expect.poll(liveModules).toBe(0);
  });

  test('a 44.1 kHz context refuses RNNoise and the signal passes unprocessed', async () => {
    const { error, dry, passed } = await inPage('rnnoiseAt44100');
    expect(error).toBe('[noise-suppression] needs a 48000 Hz context, got 44100 Hz');
    expect(passed).toBeCloseTo(dry, 2);
  });
});
