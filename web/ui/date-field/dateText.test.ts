import { describe, expect, it } from 'vitest';
import { addMonths, monthWeeks } from './calendarMonth';
import { monthTitle, weekdayNames } from './calendarNames';
import { DATE_FORMATS, formatDateText, maskDateText, parseDateText } from './dateText';

const { ru, en } = DATE_FORMATS;

describe('a typed date, strictly', () => {
  it.each([
    ['ru', 'a whole date', '20.12.2026', '2026-12-20'],
    ['en', 'a whole date', '12/20/2026', '2026-12-20'],
    ['ru', 'one-digit day and month', '1.2.2026', '2026-02-01'],
    ['en', 'one-digit month and day', '2/1/2026', '2026-02-01'],
    ['ru', 'a leap day', '29.02.2024', '2024-02-29'],
    ['en', 'a leap day', '02/29/2024', '2024-02-29'],
    ['ru', 'the 29th of February in a common year', '29.02.2023', null],
    ['ru', 'the 29th of February of 1900, not a leap year', '29.02.1900', null],
    ['ru', 'the 31st of February', '31.02.2026', null],
    ['en', 'the 31st of February', '02/31/2026', null],
    ['ru', 'the 31st of a 30-day month', '31.04.2026', null],
    ['ru', 'a thirteenth month', '01.13.2026', null],
    ['ru', 'day zero', '00.01.2026', null],
    // The English order read as Russian, and back: the month would be 20.
    ['ru', 'the other language’s order', '12.20.2026', null],
    ['en', 'the other language’s order', '20/12/2026', null],
    ['en', 'the other language’s separator', '12.20.2026', null],
    ['ru', 'a two-digit year', '20.12.26', null],
    ['ru', 'day and month only', '20.12', null],
    ['ru', 'half a year', '20.12.20', null],
    ['ru', 'nothing', '', null],
  ] as const)('%s, %s: %j → %j', (language, _case, text, iso) => {
    expect(parseDateText(text, DATE_FORMATS[language])).toBe(iso);
  });
});

describe('a date as it is shown', () => {
  it.each([
    ['2026-12-20', '20.12.2026', '12/20/2026'],
    ['2026-02-01', '01.02.2026', '02/01/2026'],
    ['0999-01-05', '05.01.0999', '01/05/0999'],
    ['2026-02-31', '', ''],
    ['20.12.2026', '', ''],
  ])('%j: %j in Russian, %j in English', (iso, russian, english) => {
    expect(formatDateText(iso, ru)).toBe(russian);
    expect(formatDateText(iso, en)).toBe(english);
  });
});

describe('the text as it is typed', () => {
  it.each([
    ['ru', 'digits only fall into the parts', '20122026', '20.12.2026'],
    ['en', 'digits only fall into the parts', '12202026', '12/20/2026'],
    ['ru', 'a separator typed after a full part is kept once', '20.', '20.'],
    ['ru', 'a separator after an automatic one is not doubled', '20..', '20.'],
    ['ru', 'a separator ends a short part', '1.2.2026', '1.2.2026'],
    ['ru', 'another separator becomes the language’s', '20/12-2026', '20.12.2026'],
    ['en', 'another separator becomes the language’s', '12.20.2026', '12/20/2026'],
    ['ru', 'letters are dropped', '2o.12.2026', '2.12.2026'],
    ['ru', 'the year stops at four digits', '20.12.202612', '20.12.2026'],
    ['ru', 'a whole ISO date is taken as the date', '1999-04-12', '12.04.1999'],
    ['en', 'a whole ISO date is taken as the date', '1999-04-12', '04/12/1999'],
    ['ru', 'a half-typed date stays half-typed', '12.0', '12.0'],
    ['ru', 'deleting back to the separator keeps it', '01.', '01.'],
  ] as const)('%s: %s (%j → %j)', (language, _case, typed, shown) => {
    expect(maskDateText(typed, DATE_FORMATS[language])).toBe(shown);
  });
});

describe('the month calendar', () => {
  it('starts the week on Monday in Russian and on Sunday in English, with Intl’s names', () => {
    // 1 December 2026 is a Tuesday.
    expect(monthWeeks('2026-12-20', ru.firstWeekday)[0]).toEqual([null, '2026-12-01', '2026-12-02', '2026-12-03', '2026-12-04', '2026-12-05', '2026-12-06']);
    expect(monthWeeks('2026-12-20', en.firstWeekday)[0]).toEqual([null, null, '2026-12-01', '2026-12-02', '2026-12-03', '2026-12-04', '2026-12-05']);
    expect(weekdayNames(ru).map(({ short }) => short)).toEqual(['пн', 'вт', 'ср', 'чт', 'пт', 'сб', 'вс']);
    expect(weekdayNames(en).map(({ short }) => short)).toEqual(['Sun', 'Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat']);
    expect(monthTitle('2026-12-20', ru)).toBe('Декабрь 2026');
    expect(monthTitle('2026-12-20', en)).toBe('December 2026');
  });

  it.each([
    ['2026-01-31', 1, '2026-02-28'],
    ['2024-01-31', 1, '2024-02-29'],
    ['2026-12-20', 1, '2027-01-20'],
    ['2026-01-15', -1, '2025-12-15'],
    ['2024-02-29', 12, '2025-02-28'],
  ])('%s and %d months: %s (a shorter month keeps its last day)', (iso, months, expected) => {
    expect(addMonths(iso, months)).toBe(expected);
  });

  it('lays every day of a month into its rows once', () => {
    const days = monthWeeks('2026-02-10', 1).flat().filter(Boolean);
    expect(days).toHaveLength(28);
    expect(days[0]).toBe('2026-02-01');
    expect(days.at(-1)).toBe('2026-02-28');
  });
});
