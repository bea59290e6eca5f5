import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import type { CDPSession } from 'playwright-core';
import { launchApp, type RunningApp } from './support/launchApp';
import { loadProbe, probeCaller } from './support/pageProbe';
import type * as SpeakingMarksProbe from './speakingMarksProbe';

// The speaking marks change several times a second in a call. Each change may repaint only the
// mark's own small layer: the engine's paint records (its timeline trace) show how often and
// how much was painted while four people take turns.

const PROBE = 'vornSpeakingMarksProbe';
const TURNS = 12;

interface TraceEvent {
  name: string;
  args?: { data?: { layerId?: number } };
}

interface Painted {
  /** Paints of composited layers during the span (the document's own paint record is left out). */
  layers: number[];
  /** Width × height of every layer seen. */
  sizes: Map<number, number>;
}

async function tracePaints(cdp: CDPSession, during: () => Promise<void>): Promise<Painted> {
  const events: TraceEvent[] = [];
  const sizes = new Map<number, number>();
  const collect = ({ value }: { value: unknown }) => events.push(...(value as TraceEvent[]));
  const follow = ({ layers }: { layers?: { layerId: string; width: number; height: number }[] }) => {
    for (const layer of layers ?? []) sizes.set(Number(layer.layerId), layer.width * layer.height);
  };
  cdp.on('Tracing.dataCollected', collect);
  cdp.on('LayerTree.layerTreeDidChange', follow);
  await cdp.send('LayerTree.enable');
  await cdp.send('Tracing.start', { categories: 'devtools.timeline', transferMode: 'ReportEvents' });
  await during();
  const complete = new Promise((done) => cdp.once('Tracing.tracingComplete', done));
  await cdp.send('Tracing.end');
  await complete;
  await cdp.send('LayerTree.disable');
  cdp.off('Tracing.dataCollected', collect);
  cdp.off('LayerTree.layerTreeDidChange', follow);
  const layers = events.filter((event) => event.name === 'Paint' && event.args?.data?.layerId).map((event) => event.args!.data!.layerId!);
  return { layers, sizes };
}

describe('speaking marks', () => {
  let app: RunningApp;
  const inPage = probeCaller<typeof SpeakingMarksProbe>(() => app.page, PROBE);

  beforeAll(async () => {
    app = await launchApp();
    await loadProbe(app.page, 'speakingMarksProbe.tsx', PROBE);
    await inPage('mount');
    await inPage('painted');
  });

  afterAll(async () => {
    await app?.stop();
  });

  test('the speaking marks are repainted on small layers of their own, and nothing is painted while nothing changes', async () => {
    const cdp = await app.page.context().newCDPSession(app.page);
    const name = await inPage('nameBox', 0);
    const { layers, sizes } = await tracePaints(cdp, async () => {
      for (let turn = 0; turn < TURNS; turn += 1) {
        await inPage('speak', turn % 4);
        await inPage('painted');
      }
    });
    const small = (layer: number) => (sizes.get(layer) ?? Infinity) <= Math.ceil((name.width + 4) * (name.height + 4));
    const markLayers = new Set(layers.filter(small));
    // A ring and a name per person, each on a layer of its own, each painted on its changes.
    expect(markLayers.size, layers.map((layer) => sizes.get(layer)).join(' ')).toBe(8);
    expect(layers.filter(small).length).toBeGreaterThanOrEqual(2 * TURNS);

    const idle = await tracePaints(cdp, async () => {
      for (let frame = 0; frame < 10; frame += 1) await inPage('painted');
    });
    expect(idle.layers.map((layer) => idle.sizes.get(layer))).toEqual([]);
  });
});
