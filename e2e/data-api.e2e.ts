import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { DEFAULT_SEED_PASSWORD } from '../local-service/src/config';
import { startLocalService, type LocalService } from '../local-service/src/service';
import { launchApp, type RunningApp } from './support/launchApp';
import { invokeForValue } from './support/pageBridge';
import { loadProbe } from './support/pageProbe';

const PROBE_GLOBAL = 'vornDataProbe';

type Outcome = { user: unknown } | { error: { name: string; message: string; status?: number } };

/** GET of a path through `apiRequest` in the page, its answer read as a `User`. */
function fetchUserInPage(page: Page, path: string): Promise<Outcome> {
  return page.evaluate(
    async ([probeName, apiPath]) => {
      type Probe = { apiRequest(request: object): Promise<unknown>; User: { fromJSON(value: unknown): unknown } };
      const probe = (window as unknown as Record<string, Probe>)[probeName];
      try {
        return { user: probe.User.fromJSON(await probe.apiRequest({ method: 'GET', path: apiPath })) };
      } catch (failure) {
        const { name, message, status } = failure as { name: string; message: string; status?: number };
        return { error: { name, message, status } };
      }
    },
    [PROBE_GLOBAL, path] as const,
  );
}

describe('the data layer through the shell', () => {
  let service: LocalService;
  let app: RunningApp;

  beforeAll(async () => {
    service = await startLocalService();
    app = await launchApp({ apiUrl: service.apiUrl, authUrl: service.authUrl });
    await loadProbe(app.page, 'dataApiProbe.ts', PROBE_GLOBAL);
    // A session left in the keyring by an earlier run would belong to another service.
    await invokeForValue(app.page, 'logout').catch(() => undefined);
  });

  afterAll(async () => {
    await invokeForValue(app.page, 'logout').catch(() => undefined);
    await app?.stop();
    await service?.close();
  });

  test('apiRequest answers not_authenticated without a session, the signed-in user after login, an ApiError for a missing path', async () => {
    expect(await fetchUserInPage(app.page, '/api/users/@me')).toEqual({ error: { name: 'Error', message: 'not_authenticated' } });

    await invokeForValue(app.page, 'login', { email: 'alice@vorn.example', password: DEFAULT_SEED_PASSWORD });
    expect(await fetchUserInPage(app.page, '/api/users/@me')).toEqual({
      user: { id: '1000000000000000001', username: 'alice', displayName: 'Alice', email: 'alice@vorn.example' },
    });
    expect(await fetchUserInPage(app.page, '/api/v1/nothing-here')).toEqual({
      error: { name: 'ApiError', message: 'Not Found', status: 404 },
    });
  });
});
