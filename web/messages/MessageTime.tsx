import { useTranslation } from 'react-i18next';
import { formatFullDate, type Post } from '../data';
import { dayFormatter } from '../data/dates/formatters';
import { isPostEdited } from '../messaging';
import { i18n } from '../shell/i18n/i18n';
import { Tooltip } from '../ui';

/** The local "HH:mm" of an instant. */
export const clockTime = (time: string) => dayFormatter(i18n.language, 'clock').format(new Date(time));

/** A message's time, "ред." and the time of the edit once edited; the full dates in its tooltip. */
export function MessageTime({ post }: { post: Post }) {
  const { t } = useTranslation(undefined, { i18n });
  const edited = isPostEdited(post);
  const full = formatFullDate(post.timestamp, i18n.language);
  const tip = edited ? `${full}\n${t('post.editedAt', { date: formatFullDate(post.edited_timestamp, i18n.language) })}` : full;
  return (
    <Tooltip content={tip} placement="top" fallbackPlacement="bottom" className="MessageTime">
      <time dateTime={edited ? post.edited_timestamp : post.timestamp} data-edited={edited || undefined}>
        {edited ? `ред. ${clockTime(post.edited_timestamp)}` : clockTime(post.timestamp)}
      </time>
    </Tooltip>
  );
}
