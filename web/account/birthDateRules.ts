import { t } from '../platform/i18n/i18n';

/** The earliest year of birth the form takes; an earlier one is a typo. */
export const EARLIEST_BIRTH_YEAR = 1900;

/** A date's "YYYY-MM-DD" in the local calendar. */
export function localIsoDate(date: Date): string {
  const pad = (part: number) => String(part).padStart(2, '0');
  return `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`;
}

function isCalendarDate(value: string): boolean {
  const match = /^(\d{4})-(\d{2})-(\d{2})$/.exec(value);
  if (!match) return false;
  const [year, month, day] = [Number(match[1]), Number(match[2]), Number(match[3])];
  const date = new Date(year, month - 1, day);
  return date.getFullYear() === year && date.getMonth() === month - 1 && date.getDate() === day;
}

/**
 * The date input's value as a birthday: the message when it is missing, not a calendar date (the
 * input reports `badInput` for a half-typed or impossible one), before 1900 or after today.
 */
export function birthDateError(value: string, badInput: boolean, today: Date): string | undefined {
  if (badInput) return t('registerPage.errors.birthDateInvalid');
  if (value === '') return t('registerPage.errors.birthDateRequired');
  if (!isCalendarDate(value)) return t('registerPage.errors.birthDateInvalid');
  if (Number(value.slice(0, 4)) < EARLIEST_BIRTH_YEAR) return t('registerPage.errors.birthDateTooEarly');
  if (value > localIsoDate(today)) return t('registerPage.errors.birthDateFuture');
  return undefined;
}
