import { launchApp } from '../../e2e/support/launchApp';
import { loadProbe } from '../../e2e/support/pageProbe';

// Emoji in the real engine: the catalogue's size and parse time, search time per keystroke,
// and the time from hovering a not yet cached animated emoji to its first drawn frame.
//   tsx bench/emoji/measure.ts   (inside scripts/desktop-session; VORN_EXECUTABLE names the app)

const PROBE = 'vornEmojiBenchProbe';
// Words typed letter by letter: each prefix of the given length is one keystroke's query.
const WORDS = ['сердце', 'heart', 'улыбка', 'smile', 'кошка', 'thumbs', 'огонь', 'flag', 'рука', 'party'];
const HOVERED = ['😃', '😄', '😁', '😆', '😅', '🤣', '😂', '🙂', '🙃', '😉', '😊'];
const TARGETS = { searchMs: 2, datasetMs: 30, firstFrameMs: 100 };

const app = await launchApp();
try {
  await loadProbe(app.page, '../bench/emoji/emojiBenchProbe.tsx', PROBE);
  const call = <T>(method: string, ...args: unknown[]): Promise<T> =>
    app.page.evaluate(([name, method, args]) => (window as any)[name][method](...args), [PROBE, method, args] as const);

  const dataset = await call<{ moduleBytes: number; parseMs: number }>('datasetParse', 7);
  const search: Record<number, number> = {};
  for (const length of [1, 2, 5]) {
    search[length] = await call<number>('searchTime', WORDS.map((word) => word.slice(0, length)), 200);
  }

  const loads: number[] = [];
  for (const code of ['1f970', '1f60d', '1f929', '1f618', '1f617', '263a_fe0f', '1f61a']) loads.push(await call<number>('animationLoadTime', code));
  loads.sort((a, b) => a - b);

  await call('mountPicker');
  await app.page.locator('.EmojiPicker-tabs').waitFor();
  const frames: number[] = [];
  for (const emoji of HOVERED) {
    await app.page.mouse.move(0, 0);
    await app.page.fill('.EmojiPicker .SearchField-input', emoji);
    const selector = await call<string>('buttonOf', emoji);
    await app.page.locator(selector).waitFor();
    const timing = call<number>('timeFirstFrame', selector);
    await app.page.hover(selector);
    frames.push(await timing);
  }
  frames.sort((a, b) => a - b);

  const line = (what: string, value: number, target: number, unit = 'ms') =>
    console.log(`${what.padEnd(48)} ${value.toFixed(2).padStart(9)} ${unit}   target <= ${target} ${unit}${value > target ? '   ABOVE TARGET' : ''}`);
  console.log('emoji benchmark (real engine)');
  console.log(`catalogue module                                 ${(dataset.moduleBytes / 1024).toFixed(0).padStart(9)} KiB`);
  line('catalogue parse (median of 7)', dataset.parseMs, TARGETS.datasetMs);
  for (const length of [1, 2, 5]) line(`search per keystroke, ${length}-character query`, search[length], TARGETS.searchMs);
  line(`animation fetch + unpack + parse (median of ${loads.length})`, loads[Math.floor(loads.length / 2)], TARGETS.firstFrameMs);
  line(`first frame after hover, uncached (median of ${frames.length})`, frames[Math.floor(frames.length / 2)], TARGETS.firstFrameMs);
  line('first frame after hover, uncached (worst)', frames[frames.length - 1], TARGETS.firstFrameMs);
} finally {
  await app.stop();
}
