import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { DEFAULT_SEED_PASSWORD } from '../local-service/src/config';
import { startLocalService, type LocalService } from '../local-service/src/service';
import { signIn, waitForSignedInArea, waitForSignInPage } from './support/accountFlow';
import { launchApp, type LaunchOptions, type RunningApp } from './support/launchApp';
import { startPrivateDesktopBus, type PrivateDesktopBus } from './support/privateDesktopBus';
import { invokeForValue } from './support/pageBridge';

// Two people on one machine: the second app instance runs on a session bus of its own, so each
// keeps its own session secret across restarts.
describe('two app instances, two people', () => {
  let service: LocalService;
  let bobBus: PrivateDesktopBus;
  const running: RunningApp[] = [];

  beforeAll(async () => {
    service = await startLocalService({ log: () => undefined });
    bobBus = await startPrivateDesktopBus();
  });
  afterAll(async () => {
    for (const app of running) await app.stop();
    await bobBus?.stop();
    await service?.close();
  });

  const launch = async (env: Record<string, string> = {}) => {
    const options: LaunchOptions = { apiUrl: service.apiUrl, authUrl: service.authUrl, realtimeUrl: service.realtimeUrl, env };
    const app = await launchApp(options);
    running.push(app);
    return app;
  };
  const signedInUsername = async (app: RunningApp) => {
    await waitForSignedInArea(app.page);
    const me = await invokeForValue<{ body: string }>(app.page, 'api_fetch', { req: { method: 'GET', path: '/api/users/@me' } });
    return (JSON.parse(me.body) as { username: string }).username;
  };

  test('each instance signs in as its own person and stays so after a restart', async () => {
    const alice = await launch();
    const bob = await launch(bobBus.env);
    await waitForSignInPage(alice.page);
    await waitForSignInPage(bob.page);
    await signIn(alice.page, 'alice@vorn.example', DEFAULT_SEED_PASSWORD);
    await signIn(bob.page, 'bob@vorn.example', DEFAULT_SEED_PASSWORD);
    expect(await signedInUsername(alice)).toBe('alice');
    expect(await signedInUsername(bob)).toBe('bob');

    await alice.stop();
    await bob.stop();
    const aliceAgain = await launch({ XDG_DATA_HOME: alice.dataHome });
    const bobAgain = await launch({ ...bobBus.env, XDG_DATA_HOME: bob.dataHome });
    expect(await signedInUsername(aliceAgain)).toBe('alice');
    expect(await signedInUsername(bobAgain)).toBe('bob');
    await invokeForValue(aliceAgain.page, 'logout');
  });
});
