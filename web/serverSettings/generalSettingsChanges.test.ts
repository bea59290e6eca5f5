import { describe, expect, it } from 'vitest';
import { descriptionChange, nameChange, tagsChange, coverChange } from './generalSettingsChanges';
import { i18n } from '../platform/i18n/i18n';
import { formatShortDate } from './formatShortDate';

describe('general settings change sets', () => {
  it.each([
    ['a name of two characters', 'ab', 'Old', null],
    ['a name only differing by blanks', '  Old  ', 'Old', null],
    ['a name of 65 characters', 'x'.repeat(65), 'Old', null],
    ['a new name, trimmed', '  New name ', 'Old', { name: 'New name' }],
    ['a name of 64 characters', 'y'.repeat(64), 'Old', { name: 'y'.repeat(64) }],
  ])('%s', (_case, typed, stored, change) => {
    expect(nameChange(typed, stored)).toEqual(change);
  });

  it.each([
    ['an unchanged description', ' About ', 'About', null],
    ['a cleared description', '   ', 'About', { description: '' }],
    ['a description where none was stored', 'Hi', undefined, { description: 'Hi' }],
    ['an empty description where none was stored', '', undefined, null],
  ])('%s', (_case, typed, stored, change) => {
    expect(descriptionChange(typed, stored)).toEqual(change);
  });

  it('saves the games, or clears them when none is left', () => {
    expect(tagsChange(['cs', 'dota'])).toEqual({ tags: ['cs', 'dota'] });
    expect(tagsChange([])).toEqual({ clear_tags: true });
  });

  it('removes the cover with an empty text', () => {
    expect(coverChange('data:image/jpeg;base64,AA')).toEqual({ cover: 'data:image/jpeg;base64,AA' });
    expect(coverChange(null)).toEqual({ cover: '' });
  });

  it.each([
    ['', 'ru', ''],
    ['not a time', 'ru', ''],
    ['2026-03-05T10:00:00Z', 'ru', '05.03.2026'],
    ['2026-03-05T10:00:00Z', 'en', '3/5/2026'],
  ] as const)('formats %j in %s as a short date', async (iso, language, shown) => {
    await i18n.changeLanguage(language);
    expect(formatShortDate(iso)).toBe(shown);
    await i18n.changeLanguage('ru');
  });
});
