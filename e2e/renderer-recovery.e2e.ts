import { execFileSync } from 'node:child_process';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { DEFAULT_SEED_PASSWORD } from '../local-service/src/config';
import { startLocalService, type LocalService } from '../local-service/src/service';
import { appForBlock } from './support/appForBlock';
import { invokeForValue } from './support/pageBridge';
import { waitFor } from './support/waitFor';

/** The page renderer processes of the app: its engine's children started as renderers. */
function rendererPids(appPid: number): number[] {
  const processes = execFileSync('ps', ['-e', '-o', 'pid=,ppid=,args='], { encoding: 'utf8' });
  const rows = processes.split('\n').map((line) => line.trim().split(/\s+/));
  const children = (parent: string): string[][] => rows.filter((row) => row[1] === parent);
  // The renderer may be a grandchild (the engine's zygote starts it).
  const below = (parent: string): string[][] => children(parent).flatMap((row) => [row, ...below(row[0])]);
  return below(String(appPid))
    .filter((row) => row.includes('--type=renderer'))
    .map((row) => Number(row[0]));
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
    // A new document of the app, with the bridge, signed in as before.
    const again = await app().connectAgain();
    const state = await waitFor('the page again', () =>
      again
        .evaluate(() => ({ reloaded: !(window as Window & { beforeCrash?: boolean }).beforeCrash, bridge: Boolean(window.__VORN__) }))
        .catch(() => undefined),
    );
    expect(state).toEqual({ reloaded: true, bridge: true });
    // The new document may still be replaced while the app starts in it: ask until one answers.
    const session = await waitFor('whoami in the new page', () => invokeForValue(again, 'whoami').catch(() => undefined));
    expect(session).toMatchObject({ active: true });
    expect(app().child.exitCode).toBeNull();
  });
});
