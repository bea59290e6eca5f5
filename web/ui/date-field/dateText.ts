import type { Language } from '../../platform/settings/userSettingsSchema';

// A calendar date as the interface language writes it, and as the forms keep it ("YYYY-MM-DD").

type DatePart = 'day' | 'month' | 'year';

export interface DateFormat {
  /** The parts in the order they are typed and shown. */
  order: readonly [DatePart, DatePart, DatePart];
  separator: string;
  /** Intl's locale for the names of months and weekdays. */
  locale: string;
  /** The first column of a calendar week: 0 Sunday, 1 Monday. */
  firstWeekday: 0 | 1;
}

// Russian writes day, month, year with dots. The interface's English is American (its spelling
// says so), so dates are written as en-US writes them: month/day/year, Sunday first. The
// placeholder spells the order out, so the month-first reading is never a guess.
export const DATE_FORMATS: Record<Language, DateFormat> = {
  ru: { order: ['day', 'month', 'year'], separator: '.', locale: 'ru-RU', firstWeekday: 1 },
  en: { order: ['month', 'day', 'year'], separator: '/', locale: 'en-US', firstWeekday: 0 },
};

const WIDTH: Record<DatePart, number> = { day: 2, month: 2, year: 4 };
const ISO_DATE = /^(\d{4})-(\d{2})-(\d{2})$/;
/** What a person may type between the parts; the field shows the language's own separator. */
const TYPED_SEPARATOR = /[./\-\s,]/;

export interface CalendarDate {
  year: number;
  /** 1 to 12. */
  month: number;
  day: number;
}

const pad = (value: number, width: number) => String(value).padStart(width, '0');

export const daysInMonth = (year: number, month: number): number => new Date(Date.UTC(year, month, 0)).getUTCDate();

export function toIsoDate({ year, month, day }: CalendarDate): string {
  return `${pad(year, 4)}-${pad(month, 2)}-${pad(day, 2)}`;
}

/** A date's "YYYY-MM-DD" in the local calendar. */
export function isoDateOf(date: Date): string {
  return toIsoDate({ year: date.getFullYear(), month: date.getMonth() + 1, day: date.getDate() });
}

function realDate(year: number, month: number, day: number): CalendarDate | null {
  return month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month) ? { year, month, day } : null;
}

/** The date of a "YYYY-MM-DD" text; null for any other text or a day the calendar has not. */
export function readIsoDate(text: string): CalendarDate | null {
  const match = ISO_DATE.exec(text);
  return match ? realDate(Number(match[1]), Number(match[2]), Number(match[3])) : null;
}

export const isIsoDate = (text: string): boolean => readIsoDate(text) !== null;

/** An ISO date as the language writes it, every part at its full width. */
export function formatDateText(iso: string, format: DateFormat): string {
  const date = readIsoDate(iso);
  if (!date) return '';
  return format.order.map((part) => pad(date[part], WIDTH[part])).join(format.separator);
}

/**
 * The text as the field shows it while it is typed: digits fall into the parts in the language's
 * order, a part full of digits moves on to the next (so "20122026" reads "20.12.2026"), a typed
 * separator ends a part early ("1.2.2026"), anything else is dropped. A whole ISO date (pasted, or
 * filled in by a program) is taken as the date it names.
 */
export function maskDateText(typed: string, format: DateFormat): string {
  const text = typed.trim();
  if (isIsoDate(text)) return formatDateText(text, format);
  const parts = [''];
  for (const character of text) {
    const current = parts.length - 1;
    const width = WIDTH[format.order[current]];
    if (/\d/.test(character)) {
      if (parts[current].length < width) parts[current] += character;
      else if (current < 2) parts.push(character);
    } else if (TYPED_SEPARATOR.test(character) && parts[current] !== '' && current < 2) {
      parts.push('');
    }
  }
  return parts.join(format.separator);
}

/**
 * The ISO date a shown text names, strictly: day and month of one or two digits, a four-digit
 * year, in the language's order and with its separator, and a day the calendar has. Null otherwise.
 */
export function parseDateText(text: string, format: DateFormat): string | null {
  const pieces = text.split(format.separator);
  if (pieces.length !== 3) return null;
  const values: Partial<CalendarDate> = {};
  for (const [index, part] of format.order.entries()) {
    const piece = pieces[index];
    const fits = part === 'year' ? /^\d{4}$/.test(piece) : /^\d{1,2}$/.test(piece);
    if (!fits) return null;
    values[part] = Number(piece);
  }
  const date = realDate(values.year!, values.month!, values.day!);
  return date && toIsoDate(date);
}
