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

/** Calls a command as the front end does: resolves with its value, rejects when it is refused. */
export function invokeForValue<T = unknown>(page: Page, cmd: string, args: Record<string, unknown> = {}): Promise<T> {
  return page.evaluate(([name, payload]) => window.__VORN__!.invoke(name, payload), [cmd, args] as const) as Promise<T>;
}

/** The rejection text of a command call, or "resolved" when it succeeded. */
export function rejectionOf(call: Promise<unknown>): Promise<unknown> {
  return call.then(
    () => 'resolved',
    (error: unknown) => (error instanceof Error ? error.message.replace(/^page\.evaluate: /, '') : error),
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

/** Records the interface language the way the page does when it switches: its store file "locale.json". */
export async function recordInterfaceLanguage(page: Page, language: 'ru' | 'en'): Promise<void> {
  const rid = await invokeForValue<number>(page, 'plugin:store|load', { path: 'locale.json' });
  await invokeForValue(page, 'plugin:store|set', { rid, key: 'language', value: language });
  await invokeForValue(page, 'plugin:store|save', { rid });
}
