import type { Page } from 'playwright-core';

// The page's side of the bridge (window.__VORN__), driven from a test.

type Recorder = Window & { recordedEvents?: Record<string, unknown[]> };

/** How window.__VORN__.invoke settled, as seen inside the page. */
export function invokeInPage(page: Page, cmd: string, args: Record<string, unknown> = {}) {
  return page.evaluate(
    ([name, payload]) =>
      window.__VORN__!.invoke(name, payload).then(
        (resolved) => ({ resolved }),
        (rejected: unknown) => ({ rejected }),
      ),
    [cmd, args] as const,
  );
}

/** Listens in the page to `event`; the reader gives the payloads delivered since. */
export async function recordEvents(page: Page, event: string): Promise<() => Promise<unknown[]>> {
  await page.evaluate(async (name) => {
    const recorder = window as Recorder;
    recorder.recordedEvents ??= {};
    const payloads: unknown[] = (recorder.recordedEvents[name] = []);
    await window.__VORN__!.listen(name, ({ payload }) => payloads.push(payload));
  }, event);
  return () => page.evaluate((name) => (window as Recorder).recordedEvents![name], event);
}
