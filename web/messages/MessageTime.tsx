import { useTranslation } from 'react-i18next';
import { formatFullDate, type Post } from '../data';
import { dayFormatter } from '../data/dates/formatters';
import { isPostEdited } from '../messageFormat';
import { i18n } from '../platform/i18n/i18n';
import { Tooltip } from '../ui';

/** The local "HH:mm" of an instant. */
export const clockTime = (time: string) => dayFormatter(i18n.language, 'clock').format(new Date(time));

/** The full dates of a message; made only when its tooltip shows, not for every message in the feed. */
function FullDates({ post, edited }: { post: Post; edited: boolean }) {
  const { t } = useTranslation(undefined, { i18n });
  const full = formatFullDate(post.timestamp, i18n.language);
  return <>{edited ? `${full}\n${t('post.editedAt', { date: formatFullDate(post.edited_timestamp, i18n.language) })}` : full}</>;
}

/** A message's time, "ред." and the time of the edit once edited; the full dates in its tooltip. */
export function MessageTime({ post }: { post: Post }) {
  const { t } = useTranslation(undefined, { i18n });
  const edited = isPostEdited(post);
  return (
    <Tooltip content={<FullDates post={post} edited={edited} />} placement="top" fallbackPlacement="bottom" className="MessageTime">
      <time dateTime={edited ? post.edited_timestamp : post.timestamp} data-edited={edited || undefined}>
        {edited ? t('post.edited', { time: clockTime(post.edited_timestamp) }) : clockTime(post.timestamp)}
      </time>
    </Tooltip>
  );
}
