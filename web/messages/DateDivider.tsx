import { useTranslation } from 'react-i18next';
import { formatDayLabel, todayKey, yesterdayKey } from '../data';
import { i18n } from '../platform/i18n/i18n';

/** "Today", "Yesterday" or the date of a day key, in the interface language. */
export function useDayLabel(dayKey: string): string {
  const { t } = useTranslation(undefined, { i18n });
  if (dayKey === todayKey()) return t('roomMain.dateToday');
  if (dayKey === yesterdayKey()) return t('roomMain.dateYesterday');
  return formatDayLabel(dayKey, i18n.language);
}

export interface DateDividerProps {
  dayKey: string;
  /** Right above the unread divider: less space above. */
  tight?: boolean;
  /** The floating date shows this day: the divider keeps its place but is not drawn. */
  hidden?: boolean;
}

/** The day's label between the groups of two days. */
export function DateDivider({ dayKey, tight = false, hidden = false }: DateDividerProps) {
  return (
    <div className="DateDivider" role="separator" data-day-key={dayKey} data-tight={tight || undefined} data-hidden={hidden || undefined}>
      <span>{useDayLabel(dayKey)}</span>
    </div>
  );
}
