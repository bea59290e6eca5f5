import { describe, expect, it } from 'vitest';
import { i18n } from './i18n';
import { en } from './resources/en';
import { ru } from './resources/ru';
import { timezonesEn, timezonesRu } from './resources/timezones';

function keysOf(resources: object, prefix = ''): string[] {
  return Object.entries(resources).flatMap(([key, value]) =>
    typeof value === 'string' ? [prefix + key] : keysOf(value as object, `${prefix}${key}.`),
  );
}

const PLURAL_SUFFIX = /_(?:one|few|many|other)$/;
// A text with counted forms is one key however many forms its language needs.
const textKeysOf = (resources: object) => [...new Set(keysOf(resources).map((key) => key.replace(PLURAL_SUFFIX, '')))];
const formsOf = (resources: object, key: string) =>
  keysOf(resources)
    .filter((candidate) => candidate.replace(PLURAL_SUFFIX, '') === key && candidate !== key)
    .map((candidate) => candidate.slice(key.length + 1));
const lookup = (resources: object, key: string) =>
  key.split('.').reduce<unknown>((node, part) => (node as Record<string, unknown>)[part], resources) as string;

const PLACEHOLDER = /\{\{\s*(\w+)\s*\}\}/g;
const TAG = /<\/?(\w+)>/g;
const marks = (text: string) => [...text.matchAll(PLACEHOLDER), ...text.matchAll(TAG)].map((m) => m[0]).sort();

describe('translation resources', () => {
  it('hold the same keys in both languages', () => {
    expect(Object.keys(en)).toEqual(Object.keys(ru));
    expect(textKeysOf(en)).toEqual(textKeysOf(ru));
  });

  it('give every counted text all the forms its language needs', () => {
    for (const key of textKeysOf(ru)) {
      const forms = formsOf(ru, key);
      if (forms.length === 0) continue;
      expect(forms, key).toEqual(['one', 'few', 'many', 'other']);
      expect(formsOf(en, key), key).toEqual(['one', 'other']);
    }
  });

  it('use the same placeholders and tags in both languages', () => {
    // English has no "few" or "many": those Russian forms are compared with its "other".
    for (const key of keysOf(ru)) {
      const english = key.replace(/_(?:few|many)$/, '_other');
      expect(marks(lookup(en, english)), key).toEqual(marks(lookup(ru, key)));
    }
  });

  it('label the 139 time zones in both languages, west to east', () => {
    const zones = Object.keys(timezonesRu);
    expect(zones).toHaveLength(139);
    expect(Object.keys(timezonesEn)).toEqual(zones);
    expect([zones[0], zones.at(-1)]).toEqual(['Etc/GMT+12', 'Pacific/Kiritimati']);
    for (const label of [...Object.values(timezonesEn), ...Object.values(timezonesRu)]) {
      expect(label).toMatch(/^\(UTC(?:[+-]\d\d:\d\d)?\) \S/);
    }
  });

  it.each([
    ['en', 'Etc/GMT+12', '(UTC-12:00) International Date Line West'],
    ['ru', 'Pacific/Marquesas', '(UTC-09:30) Маркизские острова'],
    ['en', 'Etc/UTC', '(UTC) Coordinated Universal Time'],
    ['ru', 'Etc/UTC', '(UTC) Время в формате UTC'],
    ['ru', 'Europe/Moscow', '(UTC+03:00) Москва, Санкт-Петербург'],
    ['en', 'Asia/Yekaterinburg', '(UTC+05:00) Ekaterinburg'],
  ])('time zone label in %s of %s', (language, zone, label) => {
    expect(i18n.getFixedT(language, 'timezones')(zone)).toBe(label);
  });
});

describe('lookup', () => {
  it('shows a voice code without a text as the code itself', () => {
    expect(i18n.t('livekitError.SomethingNew', { defaultValue: 'SomethingNew' })).toBe('SomethingNew');
  });

  it('inserts values as typed, without escaping', () => {
    const t = i18n.getFixedT('ru');
    expect(t('mentionNotification.body', { server: '<b>Tom & Jerry</b>' })).toBe('Новое упоминание на сервере «<b>Tom & Jerry</b>»');
  });

  it('names the other language in the sign-in toggle', () => {
    expect(i18n.getFixedT('ru')('loginPage.switchLanguage')).toBe('Switch to English');
    expect(i18n.getFixedT('en')('loginPage.switchLanguage')).toBe('Переключить на русский');
  });
});

describe('counted texts', () => {
  it.each([
    [1, 'Максимум 1 символ', 'Maximum 1 character'],
    [2, 'Максимум 2 символа', 'Maximum 2 characters'],
    [5, 'Максимум 5 символов', 'Maximum 5 characters'],
    [11, 'Максимум 11 символов', 'Maximum 11 characters'],
    [21, 'Максимум 21 символ', 'Maximum 21 characters'],
    [32, 'Максимум 32 символа', 'Maximum 32 characters'],
  ])('take the noun form of the count %i', (count, russian, english) => {
    const options = { max: count, count };
    expect(i18n.getFixedT('ru')('registerPage.errors.displayName.tooLong', options)).toBe(russian);
    expect(i18n.getFixedT('en')('registerPage.errors.displayName.tooLong', options)).toBe(english);
  });

  it.each([
    ['changePassword.errors.tooShort', { min: 8, count: 8 }, 'Пароль должен содержать не менее 8 символов'],
    ['changePassword.errors.tooLong', { max: 128, count: 128 }, 'Пароль не должен превышать 128 символов'],
    ['channelForm.errors.nameLength', { min: 1, max: 21, count: 21 }, 'Название должно содержать от 1 до 21 символа'],
    ['home.card.members', { n: 3, count: 3 }, '3 участника'],
    ['home.metrics.ageDays', { count: 1 }, 'день серверу'],
  ])('%s reads as Russian', (key, options, text) => {
    expect(i18n.getFixedT('ru')(key, options)).toBe(text);
  });
});
