import { currentLanguage } from '../platform/i18n/i18n';

const formatters = new Map<string, Intl.DateTimeFormat>();

/** An ISO time as a short date in the interface language (day.month.year in Russian); empty for an empty or unreadable time. */
export function formatShortDate(iso: string): string {
  if (!iso) return '';
  const time = new Date(iso);
  if (Number.isNaN(time.getTime())) return '';
  const language = currentLanguage();
  let formatter = formatters.get(language);
  if (!formatter) formatters.set(language, (formatter = new Intl.DateTimeFormat(language === 'en' ? 'en-US' : 'ru-RU')));
  return formatter.format(time);
}
