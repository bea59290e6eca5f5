import { afterEach } from 'vitest';
import { reportOutputOnFailure } from './appWindow';
import { launchApp, type LaunchOptions, type RunningApp } from './launchApp';

/**
 * For tests that launch apps of their own: the returned launcher starts one, and after each test
 * the last one started has its output printed if the test failed and is stopped.
 */
export function appPerTest(): (options?: LaunchOptions) => Promise<RunningApp> {
  let app: RunningApp | undefined;
  afterEach(async (context) => {
    reportOutputOnFailure(context, app);
    await app?.stop();
    app = undefined;
  });
  return async (options) => (app = await launchApp(options));
}
