import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import type { Page } from 'playwright-core';
import { expect } from 'vitest';

// What of the interface is still Russian once English is chosen: every word of the window's
// visible text, names and titles, except the set-up's own data and the offer to switch back.

const CYRILLIC_WORD = /[\u0400-\u04FF]+/g;

// The set-up's own names and messages are Russian: they are the users' data, not the interface.
const SEED_FILES = ['seed.ts', 'api/demoCommunity.ts', 'api/demoHistory.ts'];
const seededWords = SEED_FILES.flatMap((file) => readFileSync(resolve(import.meta.dirname, '../../local-service/src', file), 'utf8').match(CYRILLIC_WORD) ?? []);
// Avatars without a picture show the name's first letter.
const SEEDED_WORDS = new Set(seededWords.flatMap((word) => [word.toLowerCase(), word[0].toLowerCase()]));
// The offer to switch back, written in the language it offers.
const OFFERS = new Set(['Переключить на русский', 'изменить язык на Русский', 'Русский']);

/** Every text the window shows, names (aria-label) or titles (title, placeholder, alt) that holds a Russian word not of the set-up's data. */
export async function russianOnScreen(page: Page): Promise<string[]> {
  const texts = await page.evaluate(() => {
    const found: string[] = [];
    const visible = (element: Element) => (element as HTMLElement).checkVisibility?.({ checkOpacity: true, checkVisibilityCSS: true }) ?? true;
    for (const element of document.body.querySelectorAll('*')) {
      if (!visible(element)) continue;
      for (const node of element.childNodes) if (node.nodeType === Node.TEXT_NODE && node.textContent?.trim()) found.push(node.textContent.trim());
      for (const attribute of ['aria-label', 'title', 'placeholder', 'alt']) {
        const value = element.getAttribute(attribute)?.trim();
        if (value) found.push(value);
      }
    }
    return [...new Set(found)];
  });
  return texts.filter((text) => !OFFERS.has(text) && (text.match(CYRILLIC_WORD) ?? []).some((word) => !SEEDED_WORDS.has(word.toLowerCase())));
}

/** Keeps a picture of the screen and fails on any Russian in it. */
export async function expectEnglish(page: Page, screen: string): Promise<void> {
  await page.screenshot({ path: `artifacts/e2e/english-${screen.replace(/\W+/g, '-')}.png` });
  expect(await russianOnScreen(page), screen).toEqual([]);
}
