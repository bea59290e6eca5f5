import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join, relative, resolve, sep } from 'node:path';
import { afterAll, beforeAll, expect, test } from 'vitest';
import { launchApp, type RunningApp } from './support/launchApp';

// The front end as the build embedded it (cmake/EmbedWebAssets.cmake writes it here).
const WEB_DIST = process.env.VORN_WEB_DIST ?? resolve(import.meta.dirname, '../build/web-dist');

function filesUnder(dir: string): string[] {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? filesUnder(path) : [path];
  });
}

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
