import { useTranslation } from 'react-i18next';
import { formatEventRange } from '../../data/dates/zonedTime';
import type { ServerEventView } from '../../data/stores/useServerEventsStore';
import { i18n } from '../../platform/i18n/i18n';
import { IconButton } from '../../ui/buttons';
import { Tooltip } from '../../ui/tooltip';
import './events.css';

interface ServerEventCardProps {
  event: ServerEventView;
  timeZone: string | null | undefined;
  highlighted?: boolean;
  compact?: boolean;
  onEdit?: () => void;
}

/** One event: its time range in the server's zone, its name and description. */
export function ServerEventCard({ event, timeZone, highlighted = false, compact = false, onEdit }: ServerEventCardProps) {
  const { t, i18n: active } = useTranslation(undefined, { i18n });
  return (
    <article className="ServerEventCard" data-highlighted={highlighted || undefined} data-compact={compact || undefined}>
      <time className="ServerEventCard-time" dateTime={new Date(event.startsAt).toISOString()}>
        {formatEventRange(event.startsAt, event.endsAt, timeZone, active.language)}
      </time>
      <h3 className="ServerEventCard-name">{event.name}</h3>
      {event.description && <p className="ServerEventCard-description">{event.description}</p>}
      {onEdit && (
        <Tooltip content={t('events.editEvent')}>
          <IconButton className="ServerEventCard-edit" iconName="pencil" size="md" aria-label={t('events.editEvent')} onClick={onEdit} />
        </Tooltip>
      )}
    </article>
  );
}
