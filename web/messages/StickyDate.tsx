import { useDayLabel } from './DateDivider';

function StickyDateLabel({ dayKey, inCall }: { dayKey: string; inCall: boolean }) {
  return (
    <div className="StickyDate" data-in-call={inCall || undefined} aria-hidden="true" data-testid="sticky-date" data-day-key={dayKey}>
      <span>{useDayLabel(dayKey)}</span>
    </div>
  );
}

/** The date floating over the top of the feed: the day of the topmost visible group. */
export function StickyDate({ dayKey, inCall }: { dayKey: string | null; inCall: boolean }) {
  return dayKey === null ? null : <StickyDateLabel dayKey={dayKey} inCall={inCall} />;
}
