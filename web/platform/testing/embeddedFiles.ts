// The page fetches some of its own files (the icon sprites). Under the test runner a root path
// is read from the sources, as the shell serves it from its table; any other address goes on
// to the real fetch.
import { existsSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const WEB_ROOT = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const realFetch = globalThis.fetch;

globalThis.fetch = async (input, init) => {
  const url = typeof input === 'string' ? input : input instanceof URL ? input.href : input.url;
  if (!url.startsWith('/') || url.startsWith('//')) return realFetch(input, init);
  const path = join(WEB_ROOT, url.split(/[?#]/)[0]!);
  return existsSync(path) ? new Response(readFileSync(path, 'utf8')) : new Response(null, { status: 404 });
};
