import { readdirSync, readFileSync } from 'node:fs';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { DEFAULT_SEED_PASSWORD } from '../local-service/src/config';
import { startLocalService, type LocalService } from '../local-service/src/service';
import { appForBlock } from './support/appForBlock';
import { invokeForValue } from './support/pageBridge';
import { waitFor } from './support/waitFor';

interface Process {
  pid: number;
  parent: number;
  args: string[];
}

/** The machine's processes, read from /proc (a fresh machine may have no ps); those that end meanwhile are left out. */
function processes(): Process[] {
  return readdirSync('/proc')
    .filter((name) => /^\d+$/.test(name))
    .flatMap((name) => {
      try {
        // The parent is the second field after the name in parentheses, which may hold spaces.
        const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
        const parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
        // Split on spaces too: the engine's processes rewrite their command line as one string.
        const args = readFileSync(`/proc/${name}/cmdline`, 'utf8').split(/[\0 ]/);
        return [{ pid: Number(name), parent, args }];
      } catch {
        return [];
      }
    });
}

/** The page renderer processes of the app: its engine's children started as renderers. */
function rendererPids(appPid: number): number[] {
  const all = processes();
  // The renderer may be a grandchild (the engine's zygote starts it).
  const below = (parent: number): Process[] => all.filter((row) => row.parent === parent).flatMap((row) => [row, ...below(row.pid)]);
  return below(appPid)
    .filter((row) => row.args.includes('--type=renderer'))
    .map((row) => row.pid);
}

const service: LocalService = await startLocalService({ log: () => undefined });
afterAll(() => service.close());

describe('a renderer that dies', () => {
  const app = appForBlock({ apiUrl: service.apiUrl, authUrl: service.authUrl, realtimeUrl: service.realtimeUrl });

  beforeAll(async () => {
    // The keyring's one entry may hold another run's session.
    await invokeForValue(app().page, 'logout').catch(() => undefined);
    expect(await invokeForValue(app().page, 'login', { email: 'alice@vorn.example', password: DEFAULT_SEED_PASSWORD })).toBe(true);
  });
  afterAll(async () => invokeForValue(await app().connectAgain(), 'logout').catch(() => undefined));

  test('is replaced: the page loads again and the session is still there', async () => {
    const page = app().page;
    await page.evaluate(() => ((window as Window & { beforeCrash?: boolean }).beforeCrash = true));
    const killed = rendererPids(app().child.pid!);
    expect(killed.length).toBeGreaterThan(0);
    for (const pid of killed) process.kill(pid, 'SIGKILL');

    const fresh = await waitFor('a new renderer', () => {
      const now = rendererPids(app().child.pid!);
      return now.length > 0 && now.every((pid) => !killed.includes(pid)) && now;
    });
    expect(fresh.length).toBeGreaterThan(0);
    // A new document of the app, with the bridge, signed in as before. The engine first gives the
    // new renderer an empty document of its own, which the app's page then replaces.
    const again = await app().connectAgain();
    const state = await waitFor('the app page again', () =>
      again
        .evaluate(() => location.protocol === 'app:' && { reloaded: !(window as Window & { beforeCrash?: boolean }).beforeCrash, bridge: Boolean(window.__VORN__) })
        .catch(() => undefined),
    );
    expect(state).toEqual({ reloaded: true, bridge: true });
    expect(await invokeForValue(again, 'whoami')).toMatchObject({ active: true });
    // Loaded once: the page that replaced the empty document is the one the shell asked for.
    expect(app().output().match(/loading the page again/g)).toHaveLength(1);
    expect(app().child.exitCode).toBeNull();
  });
});
