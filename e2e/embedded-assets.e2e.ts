import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { basename, extname, join, relative, resolve, sep } from 'node:path';
import { afterAll, beforeAll, expect, test } from 'vitest';
import { PACKAGE_FILES, packageFileSource, SHIPPED_ASSETS } from '../scripts/vite/packageFiles';
import { launchApp, type RunningApp } from './support/launchApp';

// The front end as the build embedded it (cmake/EmbedWebAssets.cmake writes it here).
const WEB_DIST = process.env.VORN_WEB_DIST ?? resolve(import.meta.dirname, '../build/web-dist');

function filesUnder(dir: string): string[] {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? filesUnder(path) : [path];
  });
}

const sha256 = (bytes: Buffer) => createHash('sha256').update(bytes).digest('hex');

// The kinds of file the front end loads by path, with how many of each the table holds
// (the fonts come in subsets, as many as their packages cut).
const HASHED = (name: string, extension: string) => new RegExp(`^/assets/${name}-[\\w-]{8}\\.${extension}$`);
const EXPECTED_KINDS: ReadonlyArray<[kind: string, path: RegExp, count: 1 | 'several']> = [
  ['the page', /^\/index\.html$/, 1],
  ['the application script', HASHED('index', 'js'), 1],
  ['the style sheet', HASHED('index', 'css'), 1],
  ['the text font, weight 400', /^\/assets\/ibm-plex-sans-[\w-]*-400-normal-[\w-]{8}\.woff2$/, 'several'],
  ['the text font, weight 500', /^\/assets\/ibm-plex-sans-[\w-]*-500-normal-[\w-]{8}\.woff2$/, 'several'],
  ['the emoji font', HASHED('twemoji', 'woff2'), 1],
  ['the emoji animations', /^\/emoji\/lottie\/[\w-]+\.json\.gz$/, 'several'],
  ['noise suppression, plain', HASHED('rnnoise', 'wasm'), 1],
  ['noise suppression, SIMD', HASHED('rnnoise_simd', 'wasm'), 1],
  ['the voice-activity model', /^\/vad\/silero_vad_legacy\.onnx$/, 1],
  ['the join sound', HASHED('join_vorn', 'mp3'), 1],
  ['the leave sound', HASHED('leave_vorn', 'mp3'), 1],
  ['the message sound', HASHED('message_vorn', 'mp3'), 1],
  ['the control icons', HASHED('controls', 'svg'), 1],
  ['the icon sprite', HASHED('sprites', 'svg'), 1],
  ['the picture sprite', HASHED('images', 'svg'), 1],
  ['the page background', HASHED('bg', 'svg'), 1],
  ['the logo', /^\/logo\.svg$/, 1],
  ['the notification logo', HASHED('logo', 'png'), 1],
  ['the default server cover', HASHED('server_cover', 'png'), 1],
];

let app: RunningApp;
beforeAll(async () => {
  app = await launchApp();
});
afterAll(async () => {
  await app?.stop();
});

test('every file of the front end is served to the page with its exact bytes', async () => {
  const expected = Object.fromEntries(
    filesUnder(WEB_DIST).map((path) => [
      '/' + relative(WEB_DIST, path).split(sep).join('/'),
      createHash('sha256').update(readFileSync(path)).digest('hex'),
    ]),
  );
  expect(Object.keys(expected)).toContain('/index.html');

  const served = await app.page.evaluate(async (paths) => {
    const base = window.__VORN__!.assetBase;
    const hex = (buffer: ArrayBuffer) => [...new Uint8Array(buffer)].map((b) => b.toString(16).padStart(2, '0')).join('');
    const answers: Record<string, string> = {};
    for (const path of paths) {
      const response = await fetch(base + path.slice(1));
      answers[path] = response.ok ? hex(await crypto.subtle.digest('SHA-256', await response.arrayBuffer())) : `HTTP ${response.status}`;
    }
    return answers;
  }, Object.keys(expected));
  expect(served).toEqual(expected);
});

test('a path outside the table is answered with the page, as the router expects', async () => {
  const answer = await app.page.evaluate(async () => {
    const response = await fetch(window.__VORN__!.assetBase + 'home');
    return { status: response.status, type: response.headers.get('content-type'), text: (await response.text()).slice(0, 15) };
  });
  expect(answer.status).toBe(200);
  expect(answer.text.toLowerCase()).toBe('<!doctype html>');
});

test('every kind of file the front end loads is in the table, and the copied ones are their sources', async () => {
  const table = filesUnder(WEB_DIST).map((path) => '/' + relative(WEB_DIST, path).split(sep).join('/'));
  const counts = EXPECTED_KINDS.map(([kind, path]) => {
    const found = table.filter((key) => path.test(key)).length;
    return [kind, found > 1 ? 'several' : found];
  });
  expect(Object.fromEntries(counts)).toEqual(Object.fromEntries(EXPECTED_KINDS.map(([kind, , count]) => [kind, count])));

  // What the build copies from a source file, keyed as the table holds it, against that file's bytes.
  const copies: Record<string, string> = {};
  for (const source of SHIPPED_ASSETS) {
    const extension = extname(source);
    copies[table.find((key) => HASHED(basename(source, extension), extension.slice(1)).test(key))!] = sha256(readFileSync(source));
  }
  for (const outputPath of Object.keys(PACKAGE_FILES)) copies[`/${outputPath}`] = sha256(readFileSync(packageFileSource(outputPath)!));

  const served = await app.page.evaluate(async (paths) => {
    const hex = (buffer: ArrayBuffer) => [...new Uint8Array(buffer)].map((b) => b.toString(16).padStart(2, '0')).join('');
    const answers: Record<string, string> = {};
    for (const path of paths) {
      const response = await fetch(window.__VORN__!.assetBase + path.slice(1));
      answers[path] = response.ok ? hex(await crypto.subtle.digest('SHA-256', await response.arrayBuffer())) : `HTTP ${response.status}`;
    }
    return answers;
  }, Object.keys(copies));
  expect(served).toEqual(copies);
});

/** The scripts a script imports at once (not through `import()`), by file name under /assets/. */
function staticImports(script: string): string[] {
  return [...script.matchAll(/\bimport\s*(?:[\w$]+|\{[^}]*\}|\*\s*as\s*[\w$]+)?\s*(?:from\s*)?"\.\/([\w.-]+\.js)"/g)].map(([, file]) => file!);
}

test('the page loads the media library, the realtime client and the settings validation only after its first script', () => {
  const scripts = readdirSync(join(WEB_DIST, 'assets')).filter((file) => file.endsWith('.js'));
  const named = (name: string) => scripts.filter((file) => HASHED(name, 'js').test(`/assets/${file}`));
  // The build names the chunk holding each after it: none when the application script holds it.
  expect(named('livekit')).toHaveLength(1);
  expect(named('centrifuge')).toHaveLength(1);

  const page = readFileSync(join(WEB_DIST, 'index.html'), 'utf8');
  const loadedAtOnce = new Set([...page.matchAll(/\/assets\/([\w.-]+\.js)/g)].map(([, file]) => file!));
  for (const file of loadedAtOnce) for (const imported of staticImports(readFileSync(join(WEB_DIST, 'assets', file), 'utf8'))) loadedAtOnce.add(imported);
  expect([...loadedAtOnce]).toEqual(named('index'));
  // The settings validation library comes with the first signed-in user, not with the first script.
  const holdsZod = (file: string) => readFileSync(join(WEB_DIST, 'assets', file), 'utf8').includes('ZodError');
  expect(scripts.filter(holdsZod)).toEqual(named('userSettingsParser'));
});

test('the first signed-in page (its frame, a server, a channel) draws without the media library', () => {
  const scripts = readdirSync(join(WEB_DIST, 'assets')).filter((file) => file.endsWith('.js'));
  const named = (name: string) => scripts.filter((file) => HASHED(name, 'js').test(`/assets/${file}`));
  const firstPage = new Set(['SignedInLayout', 'serverPage', 'ChannelPage'].flatMap(named));
  expect(firstPage.size).toBe(3);
  for (const file of firstPage) for (const imported of staticImports(readFileSync(join(WEB_DIST, 'assets', file), 'utf8'))) firstPage.add(imported);
  expect([...firstPage].filter((file) => named('livekit').includes(file))).toEqual([]);
});
