import { readIsoDate, type DateFormat } from './dateText';

// Names of months, weekdays and days from Intl in the interface language. Dates are read at UTC
// noon in UTC, so no zone moves them to another day.

const KINDS = {
  month: { month: 'long' },
  weekdayShort: { weekday: 'short' },
  weekdayLong: { weekday: 'long' },
  day: { weekday: 'long', day: 'numeric', month: 'long', year: 'numeric' },
} satisfies Record<string, Intl.DateTimeFormatOptions>;

const formatters = new Map<string, Intl.DateTimeFormat>();

function formatter(locale: string, kind: keyof typeof KINDS): Intl.DateTimeFormat {
  const key = `${locale}|${kind}`;
  let made = formatters.get(key);
  if (!made) {
    made = new Intl.DateTimeFormat(locale, { ...KINDS[kind], timeZone: 'UTC' });
    formatters.set(key, made);
  }
  return made;
}

function noonOf(iso: string): Date {
  const date = readIsoDate(iso);
  return new Date(date ? Date.UTC(date.year, date.month - 1, date.day, 12) : NaN);
}

/** "Декабрь 2026", "December 2026": the month on its own, capitalised, and the year. */
export function monthTitle(iso: string, format: DateFormat): string {
  const name = formatter(format.locale, 'month').format(noonOf(iso));
  return `${name.charAt(0).toUpperCase()}${name.slice(1)} ${iso.slice(0, 4)}`;
}

/** The weekdays in calendar order from the format's first one, each short and in full. */
export function weekdayNames(format: DateFormat): Array<{ short: string; long: string }> {
  // 4 January 1970 was a Sunday.
  return Array.from({ length: 7 }, (_, column) => {
    const day = new Date(Date.UTC(1970, 0, 4 + ((column + format.firstWeekday) % 7), 12));
    return { short: formatter(format.locale, 'weekdayShort').format(day), long: formatter(format.locale, 'weekdayLong').format(day) };
  });
}

/** A day's full name for assistive technology: "воскресенье, 20 декабря 2026 г.", "Sunday, December 20, 2026". */
export function dayName(iso: string, format: DateFormat): string {
  return formatter(format.locale, 'day').format(noonOf(iso));
}
