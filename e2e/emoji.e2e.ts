import { execFile } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { promisify } from 'node:util';
import { beforeAll, beforeEach, expect, test } from 'vitest';
import { appForBlock } from './support/appForBlock';
import { fontsLoaded } from './support/fontsLoaded';
import { shownWindowOf } from './support/appWindow';
import { loadProbe } from './support/pageProbe';
import { waitFor } from './support/waitFor';

const PROBE = 'vornEmojiPickerProbe';
const ARTIFACTS = resolve(import.meta.dirname, '../artifacts/e2e');
const run = promisify(execFile);

const app = appForBlock();
let windowId: string;
beforeAll(async () => {
  windowId = await shownWindowOf(app());
  await loadProbe(app().page, 'emojiPickerProbe.tsx', PROBE);
  mkdirSync(ARTIFACTS, { recursive: true });
});

function probe<T>(method: string, ...args: unknown[]): Promise<T> {
  return app().page.evaluate(([name, method, args]) => (window as any)[name][method](...args), [PROBE, method, args] as const);
}
const probeValue = <T>(name: string): Promise<T> =>
  app().page.evaluate(([global, name]) => (window as any)[global][name], [PROBE, name] as const);

async function mountPicker(theme: 'dark' | 'light' = 'dark', recent: string[] = []) {
  await probe('mount', theme, recent);
  await app().page.locator('.EmojiPicker-tabs').waitFor();
}

async function emojiButton(text: string) {
  const index = await probe<number>('indexOf', text);
  return `.EmojiPicker-emoji[data-emoji="${index}"]`;
}

async function search(query: string) {
  await app().page.fill('.EmojiPicker .SearchField-input', query);
  await app().page.locator('.EmojiPicker-groupTitle', { hasText: 'Найдено: ' }).waitFor();
}

beforeEach(async () => {
  await app().page.mouse.move(0, 0);
});

test.each(['dark', 'light'] as const)('the picker opens in the %s theme with its tabs and groups', async (theme) => {
  await mountPicker(theme);
  await app().page.locator('.EmojiPicker-groupTitle', { hasText: 'Смайлы и эмоции' }).waitFor();
  expect(await app().page.locator('.EmojiPicker-tab').count()).toBe(9);
  await fontsLoaded(app().page);
  await app().page.evaluate(() => new Promise((painted) => requestAnimationFrame(() => requestAnimationFrame(painted))));
  await run('import', ['-window', windowId, resolve(ARTIFACTS, `emoji-picker-${theme}.png`)]);
});

// A jump to rows not measured yet is aimed again once they are: the jump is over when the list's
// position has held for some frames (frames, not time, so a busy machine only makes it slower).
function listAtRest(): Promise<void> {
  return app().page.evaluate(
    () =>
      new Promise<void>((rested) => {
        const list = document.querySelector('.EmojiPicker-list')!;
        let last = -1;
        let stillFrames = 0;
        const check = () => {
          stillFrames = list.scrollTop === last ? stillFrames + 1 : 0;
          last = list.scrollTop;
          if (stillFrames >= 10) rested();
          else requestAnimationFrame(check);
        };
        requestAnimationFrame(check);
      }),
  );
}

test('a tab scrolls the list to its group, and scrolling moves the active tab', async () => {
  await mountPicker('dark', ['👍🏻', 'not an emoji']);
  const active = () => app().page.getAttribute('.EmojiPicker-tab[data-active]', 'data-group');
  expect(await active()).toBe('-2');
  await app().page.click('.EmojiPicker-tab[data-group="8"]');
  await app().page.locator('.EmojiPicker-groupTitle', { hasText: 'Флаги' }).waitFor();
  await waitFor('the flags tab', async () => (await active()) === '8');
  await listAtRest();
  // A jump far enough that the list lays out other rows only after the scroll has happened.
  await app().page.evaluate(() => document.querySelector('.EmojiPicker-list')!.scrollTo({ top: 0 }));
  await waitFor('the recent tab', async () => (await active()) === '-2');
  // A wheel turn past the one row of recent emoji reaches the smileys.
  const list = (await app().page.locator('.EmojiPicker-list').boundingBox())!;
  await app().page.mouse.move(list.x + list.width / 2, list.y + list.height / 2);
  await app().page.mouse.wheel(0, 300);
  await waitFor('the smileys tab', async () => (await active()) === '0');
});

test.each(['сердце', 'heart', 'Сердце красное'])('searching "%s" finds the red heart', async (query) => {
  await mountPicker();
  await search(query);
  await app().page.locator(await emojiButton('❤️')).waitFor();
});

test('a chosen tone changes the hand emoji, and a long press opens its six variants without picking it', async () => {
  await mountPicker();
  await search('👍');
  const thumbs = await emojiButton('👍');
  expect(await app().page.textContent(thumbs)).toBe('👍');

  await app().page.click('.EmojiPicker-toneButton');
  await app().page.click('.EmojiPicker-toneOption[data-tone="5"]');
  await waitFor('the dark tone', async () => (await app().page.textContent(thumbs)) === '👍\u{1F3FF}');
  expect(await app().page.getAttribute('.EmojiPicker-toneButton', 'aria-label')).toBe('Тон кожи: Тёмный');

  const box = (await app().page.locator(thumbs).boundingBox())!;
  await app().page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await app().page.mouse.down();
  await app().page.locator('.EmojiPicker-variants').waitFor();
  await app().page.mouse.up();
  expect(await app().page.locator('.EmojiPicker-variants button').count()).toBe(6);
  expect(await probeValue<string[]>('picks')).toEqual([]);
  await app().page.click('.EmojiPicker-variants button[title="Средний"]');
  expect(await probeValue<string[]>('picks')).toEqual(['👍\u{1F3FD}']);
  expect(await app().page.locator('.EmojiPicker-variants').count()).toBe(0);
});

test('a right click opens the strip inside the panel; over the backdrop it moves to another hand or closes', async () => {
  await mountPicker();
  await app().page.click('.EmojiPicker-tab[data-group="1"]');
  const [first, last] = [await emojiButton('👋'), await emojiButton('🫳')];
  await app().page.locator(last).waitFor();
  const rect = (selector: string) => app().page.locator(selector).evaluate((element) => element.getBoundingClientRect().toJSON());
  const panel = await rect('.EmojiPicker');
  const stripBase = () => app().page.textContent('.EmojiPicker-variants button:first-child .AnimatedEmoji-glyph');

  await app().page.click(first, { button: 'right' });
  await app().page.locator('.EmojiPicker-variants').waitFor();
  expect(await stripBase()).toBe('👋');
  expect((await rect('.EmojiPicker-variants')).left).toBeGreaterThanOrEqual(panel.left + 4 - 0.5);

  const lastBox = await rect(last);
  await app().page.mouse.click(lastBox.x + lastBox.width / 2, lastBox.y + lastBox.height / 2, { button: 'right' });
  await waitFor('the strip over the last column', async () => (await stripBase()) === '🫳');
  expect((await rect('.EmojiPicker-variants')).right).toBeLessThanOrEqual(panel.right - 4 + 0.5);
  expect((await rect('.EmojiPicker-variants')).bottom).toBeCloseTo(lastBox.top - 4, 0);

  const title = await rect('.EmojiPicker-groupTitle');
  await app().page.mouse.click(title.x + 4, title.y + title.height / 2, { button: 'right' });
  await app().page.locator('.EmojiPicker-variants').waitFor({ state: 'detached' });
  expect(await probeValue<string[]>('picks')).toEqual([]);
});

async function hoverUntilDrawn(selector: string, artifact?: string) {
  await app().page.hover(selector);
  await app().page.locator(`${selector} .AnimatedEmoji-glyph[data-hidden]`).waitFor({ state: 'attached' });
  expect(await probe<boolean>('canvasDrawn', selector)).toBe(true);
  if (artifact) {
    const image = await probe<string>('canvasImage', selector);
    writeFileSync(resolve(ARTIFACTS, artifact), Buffer.from(image.slice(image.indexOf(',') + 1), 'base64'));
  }
}

test.each([
  ['😀', '1f600'],
  ['🤪', '1f92a'],
])('hovering %s draws its animation over the hidden glyph, and leaving shows the glyph again', async (emoji, code) => {
  await mountPicker();
  await search(emoji);
  const selector = await emojiButton(emoji);
  await hoverUntilDrawn(selector, `emoji-animation-${code}.png`);
  expect(await probeValue<string[]>('animationRequests')).toContain(`${code}.json.gz`);

  await app().page.mouse.move(0, 0);
  await app().page.locator(`${selector} .AnimatedEmoji-glyph:not([data-hidden])`).waitFor();
  expect(await app().page.locator(`${selector} canvas`).count()).toBe(0);
});

test('a hand in a skin tone plays its own animation', async () => {
  await mountPicker();
  await app().page.click('.EmojiPicker-toneButton');
  await app().page.click('.EmojiPicker-toneOption[data-tone="3"]');
  await search('👋');
  await hoverUntilDrawn(await emojiButton('👋'), 'emoji-animation-1f44b_1f3fd.png');
  expect(await probeValue<string[]>('animationRequests')).toContain('1f44b_1f3fd.json.gz');
});

test('an emoji without an animation makes no request', async () => {
  await mountPicker();
  await search('🏧');
  const atm = await emojiButton('🏧');
  const before = (await probeValue<string[]>('animationRequests')).length;
  await app().page.hover(atm);
  // A later animated emoji's request shows that the hover over the first has been handled.
  await search('😀');
  await hoverUntilDrawn(await emojiButton('😀'));
  const after = (await probeValue<string[]>('animationRequests')).slice(before);
  expect(after.every((file) => file === '1f600.json.gz')).toBe(true);
});

