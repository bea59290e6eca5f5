import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { dayKey, formatDayLabel, formatFullDate, formatMonthLabel, msToIso, yesterdayKey } from './dates';

const localZone = process.env.TZ;
afterEach(() => {
  vi.useRealTimers();
  process.env.TZ = localZone;
});

describe('msToIso', () => {
  it.each([
    ['0', 'fallback'],
    ['-5', 'fallback'],
    ['abc', 'fallback'],
    ['', 'fallback'],
    ['99999999999999999999', 'fallback'],
    ['1700000000123', '2023-11-14T22:13:20.123Z'],
    [1700000000000, '2023-11-14T22:13:20.000Z'],
  ])('%j gives %s', (value, iso) => {
    expect(msToIso(value, 'fallback')).toBe(iso);
  });
});

describe('day keys across a daylight-saving change', () => {
  beforeEach(() => {
    process.env.TZ = 'Europe/Berlin';
    vi.useFakeTimers();
  });

  it.each([
    // The day after the 23-hour day: 24 hours back would still be two days ago.
    ['2024-04-01T00:30:00+02:00', '2024-03-31'],
    ['2024-10-28T00:30:00+01:00', '2024-10-27'],
    ['2024-03-01T08:00:00+01:00', '2024-02-29'],
    ['2025-01-01T00:10:00+01:00', '2024-12-31'],
  ])('yesterday of %s is %s', (now, yesterday) => {
    vi.setSystemTime(new Date(now));
    expect(yesterdayKey()).toBe(yesterday);
  });

  it('keys a date by its local calendar day', () => {
    expect(dayKey(new Date('2024-03-30T23:30:00Z'))).toBe('2024-03-31');
  });
});

describe('labels', () => {
  beforeEach(() => {
    vi.useFakeTimers();
    vi.setSystemTime(new Date(2024, 5, 15, 12));
  });

  it('shows the year of a day only when it is not this year', () => {
    expect(formatDayLabel('2024-03-05', 'en')).toBe('March 5');
    expect(formatDayLabel('2023-03-05', 'en')).toBe('March 5, 2023');
    expect(formatDayLabel('2023-03', 'ru')).toBe('1 марта 2023 г.');
  });

  it('writes a Russian month heading of an earlier year capitalised and without "г."', () => {
    expect(formatMonthLabel(new Date(2023, 4, 10), 'ru')).toBe('Май 2023');
    expect(formatMonthLabel(new Date(2024, 4, 10), 'ru')).toBe('Май');
  });

  it('writes the full date and 24-hour time, and nothing for an unreadable time', () => {
    expect(formatFullDate(new Date(2024, 0, 2, 21, 5, 9), 'en')).toBe('January 2, 2024 21:05:09');
    expect(formatFullDate('not a date', 'en')).toBe('');
  });
});
