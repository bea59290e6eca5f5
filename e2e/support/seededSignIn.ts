import type { Page } from 'playwright-core';
import { DEFAULT_SEED_PASSWORD } from '../../local-service/src/config';
import type { LocalService } from '../../local-service/src/service';
import { signIn, waitForSignedInArea, waitForSignInPage } from './accountFlow';
import { launchApp, type LaunchOptions, type RunningApp } from './launchApp';
import { invokeForValue } from './pageBridge';

// A seeded person in the real app against one local-service: started signed out, signed in
// through the sign-in page, signed out again at the end.

/** The addresses of the service as the app's configuration takes them. */
export function serviceAddresses(service: LocalService): Pick<LaunchOptions, 'apiUrl' | 'authUrl' | 'realtimeUrl'> {
  return { apiUrl: service.apiUrl, authUrl: service.authUrl, realtimeUrl: service.realtimeUrl };
}

/** Starts the app on the sign-in page: a session the keyring still holds from another run is signed out. */
export async function launchSignedOut(service: LocalService, options: LaunchOptions = {}): Promise<RunningApp> {
  const app = await launchApp({ ...serviceAddresses(service), ...options });
  await invokeForValue(app.page, 'logout').catch(() => undefined);
  await app.page.reload();
  await waitForSignInPage(app.page);
  return app;
}

/** Signs a seeded account in on the sign-in page and waits for the signed-in area. */
export async function signInSeeded(page: Page, email: string): Promise<void> {
  await signIn(page, email, DEFAULT_SEED_PASSWORD);
  await waitForSignedInArea(page);
}

/** Leaves the keyring without this run's session, then stops the app. */
export async function signOutAndStop(app: RunningApp | undefined): Promise<void> {
  if (!app) return;
  await invokeForValue(app.page, 'logout').catch(() => undefined);
  await app.stop();
}
