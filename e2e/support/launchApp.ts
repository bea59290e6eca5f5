import { spawn, type ChildProcess } from 'node:child_process';
import { chmodSync, mkdirSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { chromium, type Browser, type Page } from 'playwright-core';
import { startCdpRelay, type CdpRelay } from './cdpRelay';
import { waitFor } from './waitFor';
import { freePort } from './freePort';

const EXECUTABLE = process.env.VORN_EXECUTABLE ?? resolve(import.meta.dirname, '../../build/vorn');

export interface LaunchOptions {
  /** The single-instance key lives here; pass another launch's to start the same instance again. */
  runtimeDir?: string;
  apiUrl?: string;
  authUrl?: string;
  /** The realtime gateway's endpoint (REALTIME_URL). */
  realtimeUrl?: string;
  /** Another copy of the program to start (the updater replaces the file it runs from). */
  executable?: string;
  /** More variables for the process; they win over the scratch folders (say, a data folder to start again with). */
  env?: Record<string, string>;
}

export interface Exited {
  code: number | null;
  signal: NodeJS.Signals | null;
}

/** One started process of the executable, with its scratch folders and output. */
export interface AppProcess {
  child: ChildProcess;
  runtimeDir: string;
  /** Its XDG_DATA_HOME. */
  dataHome: string;
  /** stdout and stderr so far. */
  output(): string;
  exited: Promise<Exited>;
}

export interface RunningApp extends AppProcess {
  browser: Browser;
  /** The main window's page (app://localhost/…). */
  page: Page;
  /** The page through a new connection: a page whose renderer died is useless on the old one. */
  connectAgain(): Promise<Page>;
  /** Kills the process (closing the CDP connection only disconnects) and waits for it. */
  stop(): Promise<void>;
}

function scratchFolder(): string {
  return mkdtempSync(join(tmpdir(), 'vorn-e2e-'));
}

function privateFolder(path: string): string {
  mkdirSync(path, { recursive: true });
  chmodSync(path, 0o700);
  return path;
}


/** Starts the executable with scratch data folders and its own working folder (no .env). */
export function spawnApp(options: LaunchOptions = {}, extraEnv: Record<string, string> = {}): AppProcess {
  const scratch = scratchFolder();
  const runtimeDir = options.runtimeDir ?? privateFolder(join(scratch, 'runtime'));
  const env: NodeJS.ProcessEnv = {
    ...process.env,
    XDG_DATA_HOME: join(scratch, 'data'),
    XDG_CONFIG_HOME: join(scratch, 'config'),
    XDG_CACHE_HOME: join(scratch, 'cache'),
    XDG_RUNTIME_DIR: runtimeDir,
    ...options.env,
    ...extraEnv,
  };
  if (options.apiUrl !== undefined) env.API_URL = options.apiUrl;
  if (options.authUrl !== undefined) env.AUTH_URL = options.authUrl;
  if (options.realtimeUrl !== undefined) env.REALTIME_URL = options.realtimeUrl;

  const child = spawn(options.executable ?? EXECUTABLE, [], { cwd: scratch, env, stdio: ['ignore', 'pipe', 'pipe'] });
  let output = '';
  child.stdout!.on('data', (chunk: Buffer) => (output += chunk.toString()));
  child.stderr!.on('data', (chunk: Buffer) => (output += chunk.toString()));
  const exited = new Promise<Exited>((done) => child.on('exit', (code, signal) => done({ code, signal })));
  return { child, runtimeDir, dataHome: env.XDG_DATA_HOME!, output: () => output, exited };
}

/** Starts the executable with remote debugging and connects to its main window's page. */
export async function launchApp(options: LaunchOptions = {}): Promise<RunningApp> {
  const port = await freePort();
  const app = spawnApp(options, { QTWEBENGINE_REMOTE_DEBUGGING: `127.0.0.1:${port}` });
  let gone: Exited | undefined;
  void app.exited.then((exit) => (gone = exit));
  let relay: CdpRelay | undefined;
  try {
    const browserEndpoint = await waitFor('the remote-debugging endpoint', async () => {
      if (gone) throw new Error(`vorn exited (${JSON.stringify(gone)}):\n${app.output()}`);
      try {
        const version = (await (await fetch(`http://127.0.0.1:${port}/json/version`)).json()) as {
          webSocketDebuggerUrl: string;
        };
        return version.webSocketDebuggerUrl;
      } catch {
        return undefined;
      }
    });
    relay = await startCdpRelay(browserEndpoint);
    const openRelay = relay;
    const browsers: Browser[] = [];
    const connect = async () => {
      const browser = await chromium.connectOverCDP(openRelay.endpoint);
      browsers.push(browser);
      const page = await waitFor('the app page', () =>
        browser
          .contexts()
          .flatMap((context) => context.pages())
          .find((candidate) => candidate.url().startsWith('app://')),
      );
      return { browser, page };
    };
    const { browser, page } = await connect();
    return {
      ...app,
      browser,
      page,
      connectAgain: async () => (await connect()).page,
      async stop() {
        for (const connected of browsers) await connected.close();
        await openRelay.close();
        if (!gone) app.child.kill('SIGTERM');
        await app.exited;
      },
    };
  } catch (error) {
    app.child.kill('SIGKILL');
    await relay?.close();
    throw error;
  }
}
