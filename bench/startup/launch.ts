import { execFile, spawn, type ChildProcess } from 'node:child_process';
import { chmodSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { DEFAULT_SEED_PASSWORD } from '../../local-service/src/config';
import type { LocalService } from '../../local-service/src/service';
import { freePort } from '../../e2e/support/freePort';

// Starting the application as a user would, signed in or not, with its page open to the
// DevTools protocol: shared by the benchmark and the start-up timeline.

const APP_IDENTIFIER = 'chat.vorn.app';
const ACCOUNT = { email: 'alice@vorn.example', password: DEFAULT_SEED_PASSWORD };
const KEYRING_ENTRY = ['xdg:schema', 'org.vorn.SessionToken', 'service', APP_IDENTIFIER, 'account', 'kratos_session'];

const run = promisify(execFile);

// The application is usable once its page is in place and the boot overlay lets it through
// (its fade has begun, or it is gone); "usable" is the first frame where that holds.
const overlayLetsThrough = `(() => {
  const overlay = document.getElementById('boot-overlay');
  return !overlay || overlay.style.opacity === '0';
})()`;

/** The first usable frame of a signed-out start (see cdpProbe). */
export const SIGN_IN_FORM_READY = `(() => {
  const form = document.querySelector('[data-testid="login-form"]');
  return !!form && !form.querySelector('input:disabled') && ${overlayLetsThrough};
})()`;

/** The first usable frame of a signed-in start. */
export const SIGNED_IN_HOME_READY = `!!document.querySelector('[data-mobile-panel="main"]') && ${overlayLetsThrough}`;

/** A session of the seeded account, through the identity server's login flow. */
export async function sessionToken(service: LocalService): Promise<string> {
  const flow = (await (await fetch(`${service.authUrl}/self-service/login/api`)).json()) as { ui: { action: string } };
  const answer = await fetch(flow.ui.action, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', Accept: 'application/json' },
    body: JSON.stringify({ method: 'password', identifier: ACCOUNT.email, password: ACCOUNT.password }),
  });
  const { session_token: token } = (await answer.json()) as { session_token?: string };
  if (!token) throw new Error(`the login flow gave no session (${answer.status})`);
  return token;
}

/** Puts the session into the keyring entry the application reads, or removes it. */
export async function setKeyring(token: string | null): Promise<void> {
  if (token === null) {
    await run('secret-tool', ['clear', ...KEYRING_ENTRY]).catch(() => undefined);
    return;
  }
  const store = spawn('secret-tool', ['store', `--label=kratos_session.${APP_IDENTIFIER}`, ...KEYRING_ENTRY], {
    stdio: ['pipe', 'ignore', 'inherit'],
  });
  store.stdin.end(token);
  const code = await new Promise<number | null>((done) => store.once('exit', done));
  if (code !== 0) throw new Error('secret-tool could not store the session');
}

export interface Launched {
  child: ChildProcess;
  /** The remote debugging port. */
  port: number;
  /** Wall-clock milliseconds since the epoch just before the exec. */
  startedAt: number;
  /** Resolves once the process has exited. */
  exited: Promise<void>;
  /** Stops the process and all it started, and removes its data folders. */
  stop: () => Promise<void>;
}

/** Starts the executable from exec with fresh data folders and remote debugging. */
export async function launch(executable: string, service: LocalService, env: NodeJS.ProcessEnv = {}): Promise<Launched> {
  const scratch = mkdtempSync(join(tmpdir(), 'vorn-bench-'));
  const runtimeDir = join(scratch, 'runtime');
  mkdirSync(runtimeDir);
  chmodSync(runtimeDir, 0o700);
  const port = await freePort();
  const startedAt = performance.timeOrigin + performance.now();
  const child = spawn(executable, [], {
    cwd: scratch,
    detached: true, // its own process group, stopped as a whole
    stdio: 'ignore',
    env: {
      ...process.env,
      API_URL: service.apiUrl,
      AUTH_URL: service.authUrl,
      XDG_DATA_HOME: join(scratch, 'data'),
      XDG_CONFIG_HOME: join(scratch, 'config'),
      XDG_CACHE_HOME: join(scratch, 'cache'),
      XDG_RUNTIME_DIR: runtimeDir,
      QTWEBENGINE_REMOTE_DEBUGGING: `127.0.0.1:${port}`,
      ...env,
    },
  });
  const exited = new Promise<void>((done) => child.once('exit', () => done()));
  const stop = async () => {
    process.kill(-child.pid!, 'SIGTERM');
    const killer = setTimeout(() => process.kill(-child.pid!, 'SIGKILL'), 5_000);
    await exited;
    clearTimeout(killer);
    rmSync(scratch, { recursive: true, force: true });
  };
  return { child, port, startedAt, exited, stop };
}
