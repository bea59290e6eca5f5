import i18next from 'i18next';
import { initReactI18next } from 'react-i18next';
import type { Language } from '../settings/userSettingsSchema';
import { en } from './resources/en';
import { ru } from './resources/ru';
import { timezonesEn, timezonesRu } from './resources/timezones';

// Russian first: the start language, and the text of any key English lacks.
export const i18n = i18next.createInstance();

void i18n.use(initReactI18next).init({
  resources: {
    ru: { translation: ru, timezones: timezonesRu },
    en: { translation: en, timezones: timezonesEn },
  },
  lng: 'ru',
  fallbackLng: 'ru',
  ns: ['translation', 'timezones'],
  defaultNS: 'translation',
  keySeparator: '.',
  // The interface library escapes what it renders; values stay as typed.
  interpolation: { escapeValue: false },
  initAsync: false,
});

export const t: typeof i18n.t = i18n.t.bind(i18n);

/** The interface language now in use. */
export function currentLanguage(): Language {
  return (i18n.resolvedLanguage ?? i18n.language) as Language;
}

export async function changeLanguage(language: Language): Promise<void> {
  await i18n.changeLanguage(language);
}
