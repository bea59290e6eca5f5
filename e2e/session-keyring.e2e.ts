import { afterAll, beforeAll, expect, test } from 'vitest';
import { DEFAULT_SEED_PASSWORD } from '../local-service/src/config';
import { startLocalService, type LocalService } from '../local-service/src/service';
import { invokeForValue, rejectionOf } from './support/pageBridge';
import { launchApp, type RunningApp } from './support/launchApp';

let service: LocalService;
let app: RunningApp | undefined;

beforeAll(async () => {
  service = await startLocalService();
});

afterAll(async () => {
  await app?.stop();
  await service?.close();
});

test('a session signed in by one run is still there in the next, until logout', async () => {
  const urls = { apiUrl: service.apiUrl, authUrl: service.authUrl };
  app = await launchApp(urls);
  await invokeForValue(app.page, 'logout').catch(() => undefined);
  expect(await rejectionOf(invokeForValue(app.page, 'has_session_token'))).toContain('not_authenticated');

  expect(await invokeForValue(app.page, 'login', { email: 'alice@vorn.example', password: DEFAULT_SEED_PASSWORD })).toBe(true);
  await app.stop();

  // A new process reads the token back from the keyring.
  app = await launchApp(urls);
  expect(await invokeForValue(app.page, 'has_session_token')).toBe(true);
  expect(await invokeForValue(app.page, 'whoami')).toMatchObject({ active: true, email_verified: true });

  expect(await invokeForValue(app.page, 'logout')).toBe(true);
  await app.stop();
  app = await launchApp(urls);
  expect(await rejectionOf(invokeForValue(app.page, 'has_session_token'))).toContain('not_authenticated');
});
