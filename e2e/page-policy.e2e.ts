import { existsSync, mkdirSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { createServer, type Server } from 'node:http';
import type { AddressInfo } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, describe, expect, test } from 'vitest';
import { appForBlock } from './support/appForBlock';
import { waitFor } from './support/waitFor';

// What may run in the app page and where its requests may go, in the real engine: scripts only
// from the app's own files, requests only to the app and the configured services, and windows
// the page opens handed to the system opener through its allow-list.

interface Recorder {
  url: string;
  paths: string[];
  server: Server;
}

async function recordingServer(): Promise<Recorder> {
  const paths: string[] = [];
  const server = createServer((req, res) => {
    paths.push(req.url ?? '');
    res.writeHead(200, { 'Content-Type': 'text/javascript', 'Access-Control-Allow-Origin': '*' });
    res.end('window.remoteScriptRan = true;');
  });
  await new Promise<void>((done) => server.listen(0, '127.0.0.1', done));
  return { url: `http://127.0.0.1:${(server.address() as AddressInfo).port}`, paths, server };
}

const service = await recordingServer();
const outsider = await recordingServer();
afterAll(() => {
  service.server.close();
  outsider.server.close();
});

// The system opener: on this desktop Qt runs xdg-open from the PATH; this one notes the address.
const scratch = mkdtempSync(join(tmpdir(), 'vorn-page-policy-'));
const opened = join(scratch, 'opened.txt');
const bin = join(scratch, 'bin');
mkdirSync(bin);
writeFileSync(join(bin, 'xdg-open'), `#!/bin/sh\nprintf '%s\\n' "$1" >> '${opened}'\n`, { mode: 0o755 });

describe('the app page', () => {
  const app = appForBlock({ apiUrl: service.url, env: { PATH: `${bin}:${process.env.PATH}` } });

  test('runs no eval, no inline script and no script from elsewhere, but compiles WebAssembly', async () => {
    const outcome = await app().page.evaluate(async (outside) => {
      const page = window as Window & { inlineRan?: boolean; remoteScriptRan?: boolean };
      const violations: string[] = [];
      // Violations are reported in a task of their own: the remote script's is waited for.
      const remoteReported = new Promise<void>((reported) =>
        document.addEventListener('securitypolicyviolation', (event) => {
          violations.push(event.violatedDirective);
          if (event.violatedDirective === 'script-src-elem') reported();
        }),
      );
      const refused = (run: () => unknown) => {
        try {
          run();
          return false;
        } catch (error) {
          return error instanceof EvalError;
        }
      };
      const inline = document.createElement('script');
      inline.textContent = 'window.inlineRan = true;';
      document.head.append(inline);
      const remote = document.createElement('script');
      remote.src = `${outside}/remote.js`;
      const remoteLoaded = new Promise<string>((done) => {
        remote.onload = () => done('loaded');
        remote.onerror = () => done('refused');
      });
      document.head.append(remote);
      // The smallest module: the magic number and version 1.
      const wasm = await WebAssembly.compile(new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0])).then(
        () => 'compiled',
        (error: Error) => error.message,
      );
      return {
        policy: document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.getAttribute('content') ?? '',
        evalRefused: refused(() => eval('1')),
        functionRefused: refused(() => new Function('return 1')),
        remote: await remoteLoaded,
        inlineRan: page.inlineRan ?? false,
        remoteScriptRan: page.remoteScriptRan ?? false,
        wasm,
        violations: await remoteReported.then(() => violations),
      };
    }, outsider.url);

    expect(outcome).toMatchObject({
      policy: expect.stringContaining("script-src 'self' blob: 'wasm-unsafe-eval'"),
      evalRefused: true,
      functionRefused: true,
      remote: 'refused',
      inlineRan: false,
      remoteScriptRan: false,
      wasm: 'compiled',
    });
    expect(outcome.violations).toEqual(expect.arrayContaining(['script-src-elem']));
    expect(outsider.paths).toEqual([]);
  });

  test('reaches the configured services and nothing else; each refused origin is logged once', async () => {
    const outcome = await app().page.evaluate(
      async ({ allowed, outside }) => {
        const status = (url: string) => fetch(url).then((res) => res.status, () => 'blocked');
        const image = (url: string) =>
          new Promise<string>((done) => {
            const img = new Image();
            img.onload = () => done('loaded');
            img.onerror = () => done('blocked');
            img.src = url;
          });
        return {
          service: await status(`${allowed}/api/ping`),
          outsideFetch: await status(`${outside}/fetched`),
          outsideImage: await image(`${outside}/image.png`),
          outsideAgain: await status(`${outside}/again`),
          ownAsset: await status(`${window.__VORN__!.assetBase}index.html`),
        };
      },
      { allowed: service.url, outside: outsider.url },
    );

    expect(outcome).toEqual({ service: 200, outsideFetch: 'blocked', outsideImage: 'blocked', outsideAgain: 'blocked', ownAsset: 200 });
    expect(service.paths).toContain('/api/ping');
    expect(outsider.paths).toEqual([]);
    const logged = app().output().split('\n').filter((line) => line.includes(`blocked requests to ${outsider.url}`));
    expect(logged).toHaveLength(1);
  });

  test('hands windows it opens to the system opener, through its allow-list; frames never', async () => {
    await app().page.evaluate(() => {
      window.open('about:blank');
      window.open('data:text/html,<p>left%20behind?</p>');
      window.open('https://example.test/opened-window');
      window.open('file:///etc/passwd');
      const frame = document.createElement('iframe');
      frame.src = 'https://example.test/framed';
      document.body.append(frame);
      const link = document.createElement('a');
      link.href = 'https://example.test/blank-link';
      link.target = '_blank';
      document.body.append(link);
      link.click();
      link.remove();
    });
    const expected = ['https://example.test/blank-link', 'https://example.test/opened-window'];
    const lines = await waitFor('the opener to get both windows', () => {
      const got = existsSync(opened) ? readFileSync(opened, 'utf8').trim().split('\n').sort() : [];
      return expected.every((url) => got.includes(url)) && got;
    });
    expect(lines).toEqual(expected);
    // Nothing the opener did not take stays behind as a hidden page.
    const session = await app().browser.newBrowserCDPSession();
    const pages = async () => {
      const { targetInfos } = (await session.send('Target.getTargets')) as { targetInfos: { type: string; url: string }[] };
      return targetInfos.filter((target) => target.type === 'page').map((target) => target.url);
    };
    await waitFor('only the app page to be left', async () => (await pages()).length === 1);
    expect(await pages()).toEqual([expect.stringMatching(/^app:\/\/localhost\//)]);
    await session.detach();
  });
});
