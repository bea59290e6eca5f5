import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { launchApp, type RunningApp } from './support/launchApp';
import { fakeMicrophoneFlags } from './support/mediaNamespace';
import { loadProbe } from './support/pageProbe';
import { speechThenSilence } from './support/speechWavs';
import { waitFor } from './support/waitFor';
import type * as MicTestProbe from './micTestProbe';
import type * as VoiceGateProbe from './voiceGateProbe';

// The Silero detector from the embedded files, on a fake microphone that loops speech and then
// silence (the shell's own answer grants the microphone): it reports speech while the voice
// speaks and its end about 400 ms after the voice stops.

const PROBE = 'vornVoiceGateProbe';
const MIC_TEST_PROBE = 'vornMicTestProbe';
const SILENCE_SEC = 3;
type Probe = typeof VoiceGateProbe;

describe('microphone features in the real engine', () => {
  let app: RunningApp;
  let speechSec: number;
  const inPage = <K extends keyof Probe>(name: K): Promise<Awaited<ReturnType<Probe[K]>>> =>
    app.page.evaluate(([probe, call]) => (window as any)[probe][call](), [PROBE, name] as const);

  beforeAll(async () => {
    const made = speechThenSilence(mkdtempSync(join(tmpdir(), 'vorn-vad-')), SILENCE_SEC);
    speechSec = made.speechSec;
    app = await launchApp({ env: { QTWEBENGINE_CHROMIUM_FLAGS: fakeMicrophoneFlags(made.wav) } });
    await loadProbe(app.page, 'voiceGateProbe.ts', PROBE);
    await loadProbe(app.page, 'micTestProbe.ts', MIC_TEST_PROBE);
  });

  afterAll(async () => {
    await app?.stop();
  });

  test('reports speech while the voice speaks and its end about 400 ms after it stops', async () => {
    await inPage('startDetector');
    const events = await waitFor('two speech starts and ends', async () => {
      const seen = await inPage('speechEvents');
      return seen.length >= 4 ? seen : undefined;
    });
    // The first pair may start mid-loop; the second is a whole one.
    const [start, end] = events.slice(2, 4);
    expect([start.speaking, end.speaking]).toEqual([true, false]);
    // Speech lasts while the voice does (less the detector's frame at its start)…
    expect(end.at - start.at).toBeGreaterThan(speechSec * 0.8);
    // …and ends about 400 ms after the voice went quiet, long before the silence is over.
    expect(end.sinceLoud).toBeGreaterThan(0.3);
    expect(end.sinceLoud).toBeLessThan(0.8);
  });

  test('a device that does not exist falls back to the default one', async () => {
    expect(await inPage('openMissingDevice')).toEqual({ device: 'default', fellBack: true });
  });

  test('the microphone test records five seconds with a moving meter and plays them back', async () => {
    const result = await app.page.evaluate((probe) => (window as any)[probe].runMicTest(), MIC_TEST_PROBE) as Awaited<ReturnType<typeof MicTestProbe.runMicTest>>;
    expect(result.recordedMs).toBeGreaterThanOrEqual(5_000);
    expect(result.peakLevel).toBeGreaterThan(0.05);
    expect(result.lastLevel).toBe(0);
    expect(result.bytes).toBeGreaterThan(1_000);
    expect(result.played).toBe(true);
  });
});
