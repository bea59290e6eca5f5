const shortDate = new Intl.DateTimeFormat('ru-RU');

/** An ISO time as day.month.year; empty for an empty or unreadable time. */
export function formatShortDate(iso: string): string {
  if (!iso) return '';
  const time = new Date(iso);
  return Number.isNaN(time.getTime()) ? '' : shortDate.format(time);
}
