// What the emoji benchmark loads into the app's page: the catalogue's text and search, and a
// picker whose hover animations it times.
import { createRoot } from 'react-dom/client';
import { EmojiPicker, findEmojiByChar, loadEmojiAnimation, loadEmojiDataset, searchEmojis } from '../../web/emoji';
import datasetModule from '../../web/emoji/emojiDataset.generated.ts?raw';
import '../../web/styles/global.css';

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

/** Size of the catalogue module and the median time to parse its catalogue text. */
export function datasetParse(runs: number): { moduleBytes: number; parseMs: number } {
  const json = datasetModule.slice(datasetModule.indexOf('`') + 1, datasetModule.lastIndexOf('`'));
  const times: number[] = [];
  for (let run = 0; run < runs; run++) {
    const start = performance.now();
    JSON.parse(json);
    times.push(performance.now() - start);
  }
  return { moduleBytes: new TextEncoder().encode(datasetModule).length, parseMs: median(times) };
}

/** Mean time of one search, over `repeats` rounds of every query. */
export async function searchTime(queries: string[], repeats: number): Promise<number> {
  const dataset = await loadEmojiDataset();
  const start = performance.now();
  for (let round = 0; round < repeats; round++) for (const query of queries) searchEmojis(dataset, query);
  return (performance.now() - start) / (repeats * queries.length);
}

/** Time to fetch, unpack and parse one animation file that is not cached yet. */
export async function animationLoadTime(code: string): Promise<number> {
  const start = performance.now();
  await loadEmojiAnimation(code);
  return performance.now() - start;
}

export function mountPicker(): void {
  const container = document.createElement('div');
  container.style.cssText = 'position:fixed;left:40px;top:40px;padding:16px;background:var(--bg-secondary)';
  document.body.replaceChildren(container);
  createRoot(container).render(<EmojiPicker onSelect={() => {}} />);
}

export async function buttonOf(text: string): Promise<string> {
  return `.EmojiPicker-emoji[data-emoji="${findEmojiByChar(await loadEmojiDataset(), text)}"]`;
}

/** Resolves with the time from the pointer entering the button to its first drawn frame. */
export function timeFirstFrame(selector: string): Promise<number> {
  const button = document.querySelector(selector)!;
  return new Promise((resolve) => {
    let entered = 0;
    button.addEventListener('pointerenter', () => (entered = performance.now()), { capture: true, once: true });
    const observer = new MutationObserver(() => {
      if (!button.querySelector('.AnimatedEmoji-glyph[data-hidden]')) return;
      observer.disconnect();
      resolve(performance.now() - entered);
    });
    observer.observe(button, { subtree: true, attributes: true, attributeFilter: ['data-hidden'] });
  });
}
