import { vornStorage } from '../storage/prefixedLocalStorage';
import { LANGUAGES, type Language } from '../settings/userSettingsSchema';

// The language chosen on the guest pages, before anyone signed in (local storage "vorn_lang").
const KEY = 'lang';

export function isLanguage(value: unknown): value is Language {
  return (LANGUAGES as readonly unknown[]).includes(value);
}

/** The stored raw value (it may be anything a former version or a user left there), or null. */
export function readStoredGuestLanguage(): unknown {
  return vornStorage.getItem(KEY);
}

/** "ru" or "en" when one of them is stored, otherwise null. */
export function readGuestLanguage(): Language | null {
  const stored = readStoredGuestLanguage();
  return isLanguage(stored) ? stored : null;
}

export function storeGuestLanguage(language: Language): void {
  vornStorage.setItem(KEY, language);
}
