import type { Page } from 'playwright-core';

/**
 * Resolves once the page's text is drawn in its own fonts. Layout is forced first: a face starts
 * loading only when laid-out text needs it, and `document.fonts.ready` resolves at once before that.
 */
export function fontsLoaded(page: Page): Promise<void> {
  return page.evaluate(async () => {
    document.body.getBoundingClientRect();
    await document.fonts.ready;
  });
}
