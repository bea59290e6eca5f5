import { useEffect, useId, useRef, useState, type Ref } from 'react';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import { ControlIcon } from '../icons/ControlIcon';
import type { Position } from '../placement/geometry';
import { Floating } from '../placement/Floating';
import { addDays, addMonths, clampDate, monthOutsideRange, monthWeeks, startOfWeek } from './calendarMonth';
import { dayName, monthTitle, weekdayNames } from './calendarNames';
import type { DateFormat } from './dateText';
import './DateCalendar.css';

/** Every month is drawn with six rows, so the panel keeps its height and its place. */
const ROWS = 6;

export interface DateCalendarProps {
  id: string;
  format: DateFormat;
  /** The field's date, marked in the grid; null when it holds none. */
  selected: string | null;
  /** The day that has the focus when the calendar opens. */
  start: string;
  today: string;
  min?: string;
  max?: string;
  position: Position | null;
  panelRef: Ref<HTMLDivElement>;
  onChoose: (iso: string) => void;
}

/**
 * A month of days to choose from. The keys on the grid: arrows move by a day or a week, Home and
 * End to the week's ends, Page Up and Page Down by a month (with Shift by a year), Enter or
 * Space choose the day. Escape is the field's.
 */
export function DateCalendar({ id, format, selected, start, today, min, max, position, panelRef, onChoose }: DateCalendarProps) {
  const { t } = useTranslation(undefined, { i18n });
  const titleId = useId();
  const [active, setActive] = useState(start);
  const grid = useRef<HTMLTableElement>(null);
  // The focus follows the active day when it opens, when a key moves it, and when a click turns the month under it.
  const focusActive = useRef(true);

  // The panel waits hidden until it is placed, and a hidden button takes no focus.
  const placed = position !== null;
  useEffect(() => {
    if (!focusActive.current || !placed) return;
    focusActive.current = false;
    grid.current?.querySelector<HTMLButtonElement>('[tabindex="0"]')?.focus({ preventScroll: true });
  }, [active, placed]);

  const inRange = (iso: string) => clampDate(iso, min, max) === iso;
  const moveTo = (iso: string, withFocus: boolean) => {
    focusActive.current = withFocus;
    setActive(clampDate(iso, min, max));
  };

  const onGridKeyDown = (event: React.KeyboardEvent) => {
    const week = startOfWeek(active, format.firstWeekday);
    const moves: Record<string, () => string> = {
      ArrowLeft: () => addDays(active, -1),
      ArrowRight: () => addDays(active, 1),
      ArrowUp: () => addDays(active, -7),
      ArrowDown: () => addDays(active, 7),
      Home: () => week,
      End: () => addDays(week, 6),
      PageUp: () => addMonths(active, event.shiftKey ? -12 : -1),
      PageDown: () => addMonths(active, event.shiftKey ? 12 : 1),
    };
    if (moves[event.key]) {
      event.preventDefault();
      moveTo(moves[event.key](), true);
    } else if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      if (inRange(active)) onChoose(active);
    }
  };

  const weeks = monthWeeks(active, format.firstWeekday);
  while (weeks.length < ROWS) weeks.push(Array<string | null>(7).fill(null));
  const shift = (months: number) => addMonths(active, months);
  // Marked rather than disabled: a button disabled under the focus would drop it out of the panel.
  const navButton = (months: number, label: string, glyph: 'left' | 'right') => (
    <button
      type="button"
      className="DateCalendar-nav"
      aria-label={label}
      aria-disabled={monthOutsideRange(shift(months), min, max) || undefined}
      // A click leaves the focus on a day of the grid (the panel keeps it there): it follows to the new month's day.
      onClick={() => !monthOutsideRange(shift(months), min, max) && moveTo(shift(months), Boolean(grid.current?.contains(document.activeElement)))}
    >
      <ControlIcon name={glyph} size="sm" />
      {Math.abs(months) === 12 && <ControlIcon name={glyph} size="sm" />}
    </button>
  );

  return (
    <Floating
      ref={panelRef}
      position={position}
      id={id}
      role="dialog"
      aria-modal="false"
      aria-label={t('kit.dateField.calendar')}
      className="DateCalendar"
      // A press on the panel keeps the focus where it is: only the keys move it.
      onMouseDown={(event) => event.preventDefault()}
    >
      <div className="DateCalendar-header">
        {navButton(-12, t('kit.dateField.previousYear'), 'left')}
        {navButton(-1, t('kit.dateField.previousMonth'), 'left')}
        <div className="DateCalendar-title" id={titleId} aria-live="polite">
          {monthTitle(active, format)}
        </div>
        {navButton(1, t('kit.dateField.nextMonth'), 'right')}
        {navButton(12, t('kit.dateField.nextYear'), 'right')}
      </div>
      <table ref={grid} className="DateCalendar-grid" role="grid" aria-labelledby={titleId} onKeyDown={onGridKeyDown}>
        <thead>
          <tr>
            {weekdayNames(format).map((weekday) => (
              <th key={weekday.long} className="DateCalendar-weekday" scope="col" abbr={weekday.long}>
                {weekday.short}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {weeks.map((week, row) => (
            <tr key={row}>
              {week.map((day, column) => (
                <td key={column} aria-selected={day !== null && day === selected ? true : undefined}>
                  {day && (
                    <button
                      type="button"
                      className="DateCalendar-day"
                      tabIndex={day === active ? 0 : -1}
                      aria-label={dayName(day, format)}
                      aria-current={day === today ? 'date' : undefined}
                      aria-disabled={inRange(day) ? undefined : true}
                      data-selected={day === selected || undefined}
                      onClick={() => inRange(day) && onChoose(day)}
                    >
                      {Number(day.slice(8))}
                    </button>
                  )}
                </td>
              ))}
            </tr>
          ))}
        </tbody>
      </table>
    </Floating>
  );
}
