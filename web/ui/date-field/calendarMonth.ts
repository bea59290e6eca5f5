import { daysInMonth, readIsoDate, toIsoDate, type CalendarDate } from './dateText';

// The arithmetic of the month calendar, on ISO dates; UTC days, so no clock change shifts a day.

const DAY_MS = 86_400_000;

const utcDay = ({ year, month, day }: CalendarDate) => Date.UTC(year, month - 1, day);

function fromUtc(ms: number): string {
  const date = new Date(ms);
  return toIsoDate({ year: date.getUTCFullYear(), month: date.getUTCMonth() + 1, day: date.getUTCDate() });
}

/** The date `count` days on (back when negative). */
export function addDays(iso: string, count: number): string {
  const date = readIsoDate(iso);
  return date ? fromUtc(utcDay(date) + count * DAY_MS) : iso;
}

/** The same day `count` months on, or that month's last day when it is shorter. */
export function addMonths(iso: string, count: number): string {
  const date = readIsoDate(iso);
  if (!date) return iso;
  const index = date.year * 12 + (date.month - 1) + count;
  const year = Math.floor(index / 12);
  const month = (index % 12) + 1;
  return toIsoDate({ year, month, day: Math.min(date.day, daysInMonth(year, month)) });
}

/** The date held inside the range; either bound may be absent. ISO dates compare as texts. */
export function clampDate(iso: string, min: string | undefined, max: string | undefined): string {
  if (min && iso < min) return min;
  if (max && iso > max) return max;
  return iso;
}

/** Whether no day of the month holding `iso` lies inside the range. */
export function monthOutsideRange(iso: string, min: string | undefined, max: string | undefined): boolean {
  const date = readIsoDate(iso);
  if (!date) return true;
  const first = toIsoDate({ ...date, day: 1 });
  const last = toIsoDate({ ...date, day: daysInMonth(date.year, date.month) });
  return Boolean((min && last < min) || (max && first > max));
}

/** The week starting on the week's first weekday that holds the date. */
export function startOfWeek(iso: string, firstWeekday: 0 | 1): string {
  const date = readIsoDate(iso);
  if (!date) return iso;
  const weekday = new Date(utcDay(date)).getUTCDay();
  return addDays(iso, -((weekday - firstWeekday + 7) % 7));
}

/**
 * The month holding `iso` as rows of seven cells from the week's first weekday: each cell the
 * ISO date of a day of that month, or null before its first and after its last day.
 */
export function monthWeeks(iso: string, firstWeekday: 0 | 1): Array<Array<string | null>> {
  const date = readIsoDate(iso);
  if (!date) return [];
  const first = toIsoDate({ ...date, day: 1 });
  const length = daysInMonth(date.year, date.month);
  const weeks: Array<Array<string | null>> = [];
  let cell = startOfWeek(first, firstWeekday);
  const last = toIsoDate({ ...date, day: length });
  while (cell <= last) {
    const week: Array<string | null> = [];
    for (let column = 0; column < 7; column++, cell = addDays(cell, 1)) week.push(cell >= first && cell <= last ? cell : null);
    weeks.push(week);
  }
  return weeks;
}
