import { spawn, type ChildProcess } from 'node:child_process';
import { createServer, type Server } from 'node:http';
import { chromium, type Browser, type Page } from 'playwright-core';
import { startCdpRelay, type CdpRelay } from '../../e2e/support/cdpRelay';
import { freePort } from '../../e2e/support/freePort';
import { waitFor } from '../../e2e/support/waitFor';

// The empty web view of bench/startup (the same Qt and engine as the app, nothing else) with
// remote debugging, its page moved to a blank page on a loopback address (a secure origin,
// where the engine allows WebRTC and the microphone).

export interface EmptyWebView {
  child: ChildProcess;
  page: Page;
  stop(): Promise<void>;
}

let blankPage: Promise<{ server: Server; url: string }> | null = null;

function serveBlankPage(): Promise<{ server: Server; url: string }> {
  blankPage ??= new Promise((ready) => {
    const server = createServer((_request, response) => {
      response.writeHead(200, { 'content-type': 'text/html' });
      response.end('<!doctype html><html><head><title>floor</title></head><body style="background: #1a1a1a"></body></html>');
    });
    server.listen(0, '127.0.0.1', () => ready({ server, url: `http://127.0.0.1:${(server.address() as { port: number }).port}/` }));
  });
  return blankPage;
}

export async function launchEmptyWebView(executable: string, chromiumFlags: string): Promise<EmptyWebView> {
  const port = await freePort();
  const child = spawn(executable, [], {
    env: { ...process.env, QTWEBENGINE_REMOTE_DEBUGGING: `127.0.0.1:${port}`, QTWEBENGINE_CHROMIUM_FLAGS: chromiumFlags },
    stdio: 'ignore',
  });
  let relay: CdpRelay | undefined;
  let browser: Browser | undefined;
  const stop = async () => {
    await browser?.close().catch(() => undefined);
    await relay?.close();
    child.kill('SIGKILL');
  };
  try {
    const endpoint = await waitFor('the empty web view’s debugging endpoint', async () => {
      try {
        return ((await (await fetch(`http://127.0.0.1:${port}/json/version`)).json()) as { webSocketDebuggerUrl: string }).webSocketDebuggerUrl;
      } catch {
        return undefined;
      }
    });
    relay = await startCdpRelay(endpoint);
    browser = await chromium.connectOverCDP(relay.endpoint);
    const page = await waitFor('the empty page', () => browser!.contexts().flatMap((context) => context.pages())[0]);
    await page.goto((await serveBlankPage()).url);
    return { child, page, stop };
  } catch (error) {
    await stop();
    throw error;
  }
}

export async function closeBlankPage(): Promise<void> {
  (await blankPage)?.server.close();
}
