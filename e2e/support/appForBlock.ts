import { afterAll, afterEach, beforeAll } from 'vitest';
import { reportOutputOnFailure } from './appWindow';
import { launchApp, type LaunchOptions, type RunningApp } from './launchApp';

/**
 * One app shared by the tests of the enclosing block: launched before the first, its output
 * printed after each failed one, stopped after the last. Tests read it through the getter.
 */
export function appForBlock(options?: LaunchOptions): () => RunningApp {
  let app: RunningApp | undefined;
  beforeAll(async () => {
    app = await launchApp(options);
  });
  afterEach((context) => reportOutputOnFailure(context, app));
  afterAll(async () => {
    await app?.stop();
  });
  return () => app!;
}
