import { vornStorage } from '../storage/prefixedLocalStorage';
import { LANGUAGES, type Language } from '../settings/userSettingsSchema';
import { changeLanguage, currentLanguage } from './i18n';

// The language chosen on the guest pages, before anyone signed in (local storage "vorn_lang").
const KEY = 'lang';

function isLanguage(value: unknown): value is Language {
  return (LANGUAGES as readonly unknown[]).includes(value);
}

/** "ru" or "en" when one of them is stored (anything else a former version or a user left there gives null). */
export function readGuestLanguage(): Language | null {
  const stored: unknown = vornStorage.getItem(KEY);
  return isLanguage(stored) ? stored : null;
}

function storeGuestLanguage(language: Language): void {
  vornStorage.setItem(KEY, language);
}

/** The guest pages' switch: the other language than the active one, at once and remembered. */
export function switchGuestLanguage(): void {
  const next = currentLanguage() === 'ru' ? 'en' : 'ru';
  storeGuestLanguage(next);
  void changeLanguage(next);
}
