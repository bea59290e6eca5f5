import dayjs from 'dayjs';
import timezone from 'dayjs/plugin/timezone';
import utc from 'dayjs/plugin/utc';
import { zonedFormatter } from './formatters';
import { safeTimeZone } from './timeZones';

dayjs.extend(utc);
dayjs.extend(timezone);

/**
 * The zone's wall clock at an instant, read from the platform's own zone data. Not dayjs's
 * `.tz()`: it parses `toLocaleString` back, which newer engines write with a narrow no-break
 * space that `Date` does not read, giving "Invalid Date".
 */
function wallClockOf(ms: number, zone: string): { date: string; time: string } {
  const date = new Date(ms);
  const part = (formatter: Intl.DateTimeFormat, type: Intl.DateTimeFormatPartTypes) =>
    formatter.formatToParts(date).find((entry) => entry.type === type)?.value ?? '';
  const ymd = zonedFormatter('en-US', zone, 'ymd');
  const time = zonedFormatter('en-US', zone, 'time');
  return { date: `${part(ymd, 'year')}-${part(ymd, 'month')}-${part(ymd, 'day')}`, time: `${part(time, 'hour')}:${part(time, 'minute')}` };
}

/**
 * The instant at which the zone's wall clock shows the date ("YYYY-MM-DD") and time ("HH:mm");
 * null for empty or non-canonical input and for a wall time the zone skips.
 */
export function zonedDateTimeToMs(date: string, time: string, zone: string | null | undefined): number | null {
  if (!date || !time) return null;
  const safeZone = safeTimeZone(zone);
  const wallClock = `${date} ${time}`;
  const reading = dayjs.tz(wallClock, safeZone);
  if (!reading.isValid()) return null;
  const ms = reading.valueOf();
  if (!Number.isFinite(ms)) return null;
  // A skipped or overflowing wall time does not come back the same.
  const back = wallClockOf(ms, safeZone);
  return back.date === date && back.time === time ? ms : null;
}

/** The zone's wall-clock date and time of an instant. */
export function msToZonedDateTime(ms: number, zone: string | null | undefined): { date: string; time: string } {
  return wallClockOf(ms, safeTimeZone(zone));
}

interface ZonedDate {
  day: string;
  month: string;
  year: string;
}

function zonedDateParts(date: Date, locale: string, zone: string): ZonedDate {
  const parts = zonedFormatter(locale, zone, 'date-parts').formatToParts(date);
  const part = (type: Intl.DateTimeFormatPartTypes) => parts.find((entry) => entry.type === type)?.value ?? '';
  // Abbreviated month names lose their full stop.
  return { day: part('day'), month: part('month').replace(/\.$/, ''), year: part('year') };
}

function asInstant(value: number | string): Date | null {
  const date = new Date(Number(value));
  return Number.isFinite(date.getTime()) ? date : null;
}

/**
 * A server event's time range in the server's zone: one date with an en dash between the
 * times, or two dates and times around an em dash; the years only when not the current one.
 */
export function formatEventRange(
  start: number | string,
  end: number | string,
  zone: string | null | undefined,
  locale: string,
  now: number = Date.now(),
): string {
  const safeZone = safeTimeZone(zone);
  const from = asInstant(start);
  const to = asInstant(end);
  if (!from || !to) return '';
  const [fromDate, toDate, today] = [from, to, new Date(now)].map((date) => zonedDateParts(date, locale, safeZone));
  const showYear = fromDate.year !== today.year || toDate.year !== today.year;
  const dateText = ({ day, month, year }: ZonedDate) => `${day} ${month}${showYear ? ` ${year}` : ''}`;
  const time = (date: Date) => zonedFormatter(locale, safeZone, 'time').format(date);
  const ymd = (date: Date) => zonedFormatter(locale, safeZone, 'ymd').format(date);
  if (ymd(from) === ymd(to)) return `${dateText(fromDate)} ${time(from)}\u2013${time(to)}`;
  return `${dateText(fromDate)} ${time(from)} \u2014 ${dateText(toDate)} ${time(to)}`;
}
