import type { Page } from 'playwright-core';

/** Calls a native command through the page's bridge, as the front end does. */
export function invokeInPage(page: Page, command: string, args: Record<string, unknown> = {}): Promise<unknown> {
  return page.evaluate(([name, payload]) => window.__VORN__!.invoke(name, payload), [command, args] as const);
}

/** The rejection text of a command call, or "resolved" when it succeeded. */
export function rejectionOf(call: Promise<unknown>): Promise<unknown> {
  return call.then(
    () => 'resolved',
    (error: unknown) => (error instanceof Error ? error.message.replace(/^page\.evaluate: /, '') : error),
  );
}
