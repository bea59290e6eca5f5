import { isoDateOf } from '../../ui/date-field/dateText';
import { dayFormatter, monthFormatter } from './formatters';

const pad2 = (value: number) => String(value).padStart(2, '0');

const isValidDate = (date: Date) => Number.isFinite(date.getTime());

/**
 * A millisecond time (usually a decimal text) as an ISO text in UTC; the fallback for
 * anything that is not a positive time the platform can represent.
 */
export function msToIso(value: unknown, fallback: string): string {
  const ms = Number(value);
  if (!Number.isFinite(ms) || ms <= 0) return fallback;
  const date = new Date(ms);
  return isValidDate(date) ? date.toISOString() : fallback;
}

/** "YYYY-MM-DD" in the local time zone: the form the date fields keep. */
export const dayKey = isoDateOf;

export function todayKey(): string {
  return dayKey(new Date());
}

/** The calendar day before today (not 24 hours back). */
export function yesterdayKey(): string {
  const now = new Date();
  return dayKey(new Date(now.getFullYear(), now.getMonth(), now.getDate() - 1));
}

/** The label of a day divider: the year only when it is not this year. */
export function formatDayLabel(key: string, locale: string): string {
  const [year, month, day] = key.split('-').map(Number);
  const noon = new Date(year, (month || 1) - 1, day || 1, 12);
  if (!isValidDate(noon)) return '';
  const kind = noon.getFullYear() === new Date().getFullYear() ? 'day-short' : 'day-long';
  return dayFormatter(locale, kind).format(noon);
}

/** Date and 24-hour time with seconds of an instant; empty for an unreadable one. */
export function formatFullDate(time: string | number | Date, locale: string): string {
  const date = new Date(time);
  if (!isValidDate(date)) return '';
  return `${dayFormatter(locale, 'full-date').format(date)} ${dayFormatter(locale, 'full-time').format(date)}`;
}

/** "YYYY-MM" in the local time zone. */
export function monthKey(date: Date): string {
  return `${date.getFullYear()}-${pad2(date.getMonth() + 1)}`;
}

/** The month heading of the media gallery: capitalised, with the year only when it is not this year. */
export function formatMonthLabel(date: Date, locale: string): string {
  const kind = date.getFullYear() === new Date().getFullYear() ? 'month-short' : 'month-long';
  // Russian writes the year as "2023 г."; the heading drops the abbreviation.
  const label = monthFormatter(locale, kind).format(date).replace(/\s*г\.$/, '');
  return label.charAt(0).toUpperCase() + label.slice(1);
}
