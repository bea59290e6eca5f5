import { t } from '../platform/i18n/i18n';
import { isIsoDate, isoDateOf } from '../ui/date-field';

/** The earliest year of birth the form takes; an earlier one is a typo. */
export const EARLIEST_BIRTH_YEAR = 1900;

/**
 * The date field's value as a birthday: the message when it is missing, not a calendar date (the
 * field holds the typed text then), before 1900 or after today.
 */
export function birthDateError(value: string, today: Date): string | undefined {
  if (value === '') return t('registerPage.errors.birthDateRequired');
  if (!isIsoDate(value)) return t('registerPage.errors.birthDateInvalid');
  if (Number(value.slice(0, 4)) < EARLIEST_BIRTH_YEAR) return t('registerPage.errors.birthDateTooEarly');
  if (value > isoDateOf(today)) return t('registerPage.errors.birthDateFuture');
  return undefined;
}
