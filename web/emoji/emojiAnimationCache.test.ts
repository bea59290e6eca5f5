import { gzipSync } from 'node:zlib';
import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';

type Cache = typeof import('./emojiAnimationCache');
let cache: Cache;
let fetchMock: ReturnType<typeof vi.fn>;

const animation = (code: string) => JSON.stringify({ v: '5.12.1', nm: code, layers: [] });
const reply = (body: Uint8Array | string, status = 200) =>
  Promise.resolve(new Response(body as BodyInit, { status }));
const requested = () => fetchMock.mock.calls.map(([url]) => String(url).replace(/^.*\//, ''));

beforeEach(async () => {
  vi.resetModules();
  cache = await import('./emojiAnimationCache');
  fetchMock = vi.fn((url: string) => reply(gzipSync(animation(/([\w]+)\.json\.gz$/.exec(url)![1]))));
  vi.stubGlobal('fetch', fetchMock);
});
afterEach(() => vi.unstubAllGlobals());

describe('fetchEmojiAnimation', () => {
  test('unpacks a gzip body and takes a body that arrives unpacked as it is', async () => {
    expect(await cache.fetchEmojiAnimation('1f600')).toMatchObject({ nm: '1f600' });
    fetchMock.mockImplementationOnce(() => reply(animation('plain')));
    expect(await cache.fetchEmojiAnimation('1f601')).toMatchObject({ nm: 'plain' });
    expect(requested()).toEqual(['1f600.json.gz', '1f601.json.gz']);
  });

  test.each([
    [() => reply('missing', 404), 'emoji animation 1f600: HTTP 404'],
    [() => reply('<!doctype html>'), /JSON/],
  ])('%#: a failed reply or an unreadable body fails the call', async (answer, message) => {
    fetchMock.mockImplementationOnce(answer);
    await expect(cache.fetchEmojiAnimation('1f600')).rejects.toThrow(message);
  });
});

describe('loadEmojiAnimation', () => {
  test('calls at the same time share one request, and later calls are answered from the cache', async () => {
    const [first, second] = await Promise.all([cache.loadEmojiAnimation('1f600'), cache.loadEmojiAnimation('1f600')]);
    expect(first).toBe(second);
    expect(await cache.loadEmojiAnimation('1f600')).toBe(first);
    expect(requested()).toEqual(['1f600.json.gz']);
  });

  test('a failure is not remembered: the next call fetches again', async () => {
    fetchMock.mockImplementationOnce(() => reply('', 500));
    await expect(cache.loadEmojiAnimation('1f600')).rejects.toThrow('HTTP 500');
    expect(await cache.loadEmojiAnimation('1f600')).toMatchObject({ nm: '1f600' });
    expect(requested()).toEqual(['1f600.json.gz', '1f600.json.gz']);
  });

  test('keeps the 96 most recently used: a use from the cache counts, the least recent one leaves', async () => {
    const codes = Array.from({ length: cache.EMOJI_ANIMATION_CACHE_SIZE }, (_, i) => `c${i}`);
    for (const code of codes) await cache.loadEmojiAnimation(code);
    await cache.loadEmojiAnimation('c0'); // c0 is now the most recent, c1 the least
    await cache.loadEmojiAnimation('extra');
    fetchMock.mockClear();
    await cache.loadEmojiAnimation('c0');
    await cache.loadEmojiAnimation('c2');
    expect(requested()).toEqual([]);
    await cache.loadEmojiAnimation('c1');
    expect(requested()).toEqual(['c1.json.gz']);
  });
});
