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

const PLACEHOLDER = /\{\{\s*(\w+)\s*\}\}/g;
const TAG = /<\/?(\w+)>/g;
const marks = (text: string) => [...text.matchAll(PLACEHOLDER), ...text.matchAll(TAG)].map((m) => m[0]).sort();

describe('translation resources', () => {
  it('hold the same 384 keys in 34 groups in both languages', () => {
    expect(keysOf(ru)).toHaveLength(384);
    expect(Object.keys(ru)).toHaveLength(34);
    expect(keysOf(en)).toEqual(keysOf(ru));
  });

  it('use the same placeholders and tags in both languages', () => {
    const lookup = (resources: object, key: string) =>
      key.split('.').reduce<unknown>((node, part) => (node as Record<string, unknown>)[part], resources) as string;
    for (const key of keysOf(ru)) expect(marks(lookup(en, key)), key).toEqual(marks(lookup(ru, key)));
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
