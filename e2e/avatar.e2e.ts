import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, afterEach, beforeAll, describe, expect, test, type TestContext } from 'vitest';
import { solidPng } from '../local-service/src/attachments/solidPng';
import { DEFAULT_SEED_PASSWORD } from '../local-service/src/config';
import { startLocalService, type LocalService } from '../local-service/src/service';
import { apiSessionToken } from './support/apiSession';
import { signIn, waitForSignedInArea, waitForSignInPage } from './support/accountFlow';
import { reportOutputOnFailure } from './support/appWindow';
import { launchApp, type RunningApp } from './support/launchApp';
import { invokeForValue } from './support/pageBridge';
import { waitFor } from './support/waitFor';

const CARD_AVATAR = '[data-testid="current-user-card"] .Avatar';

// Bob's avatar, uploaded once, comes from local-service's own object store after every start; an
// object store that cannot be reached leaves his initial in its place.
describe('the avatar of the signed-in user', () => {
  let service: LocalService;
  let app: RunningApp | undefined;
  const dataHome = mkdtempSync(join(tmpdir(), 'vorn-avatar-'));
  const launch = async (objectStoreUrl?: string) =>
    (app = await launchApp({
      apiUrl: service.apiUrl,
      authUrl: service.authUrl,
      realtimeUrl: service.realtimeUrl,
      env: { XDG_DATA_HOME: dataHome, ...(objectStoreUrl && { OBJECT_STORE_URL: objectStoreUrl }) },
    }));
  /** The picture the card's avatar shows, loaded the way the page loads it: its size, or null when it fails. */
  const shownPicture = (page: RunningApp['page']) =>
    page.locator(CARD_AVATAR).evaluate((avatar) => {
      const url = /^url\("(.*)"\)$/.exec(getComputedStyle(avatar).backgroundImage)?.[1];
      if (!url) return Promise.resolve(null);
      const picture = new Image();
      return new Promise<{ url: string; width: number } | null>((done) => {
        picture.onload = () => done({ url, width: picture.naturalWidth });
        picture.onerror = () => done(null);
        picture.src = url;
      });
    });

  beforeAll(async () => {
    service = await startLocalService({ log: () => undefined });
    const token = await apiSessionToken(service, 'bob@vorn.example');
    const avatar = `data:image/png;base64,${solidPng(64, 64, [249, 94, 31]).toString('base64')}`;
    const patched = await fetch(`${service.apiUrl}/api/users/@me`, {
      method: 'PATCH',
      headers: { Authorization: `Bearer ${token}`, 'Content-Type': 'application/json' },
      body: JSON.stringify({ avatar }),
    });
    expect(patched.status).toBe(200);
  });
  afterEach(async (context: TestContext) => {
    reportOutputOnFailure(context, app);
    await app?.stop();
    app = undefined;
  });
  afterAll(async () => {
    await service?.close();
  });

  test('after sign-in and again after a restart, the uploaded picture loads from the object store', async () => {
    let running = await launch(service.objectStoreUrl);
    // The keyring's one entry is shared with other runs of the app.
    await invokeForValue(running.page, 'logout').catch(() => undefined);
    await running.page.reload();
    await waitForSignInPage(running.page);
    await signIn(running.page, 'bob@vorn.example', DEFAULT_SEED_PASSWORD);
    await waitForSignedInArea(running.page);
    const first = await shownPicture(running.page);
    expect(first).toEqual({ url: expect.stringMatching(`^${service.objectStoreUrl}/avatars/1000000000000000002/[0-9a-f]{16}\\.webp$`), width: 64 });
    await running.stop();

    running = await launch(service.objectStoreUrl);
    await waitForSignedInArea(running.page);
    expect(await shownPicture(running.page)).toEqual(first);
    expect(await running.page.getAttribute(CARD_AVATAR, 'data-fallback')).toBeNull();
  });

  test('a picture that fails to load gives way to the initial', async () => {
    // The launcher's default object store is a closed loopback port.
    const running = await launch();
    await waitForSignedInArea(running.page);
    await waitFor('the initial', async () => (await running.page.getAttribute(CARD_AVATAR, 'data-fallback')) === 'true');
    expect(await running.page.locator(CARD_AVATAR).textContent()).toBe('B');
    expect(await running.page.locator(CARD_AVATAR).evaluate((avatar) => getComputedStyle(avatar).backgroundImage)).toBe('none');
    await invokeForValue(running.page, 'logout').catch(() => undefined);
  });
});
