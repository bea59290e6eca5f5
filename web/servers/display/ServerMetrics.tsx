import { useTranslation } from 'react-i18next';
import type { Server } from '../../data/stores/useServersStore';
import { i18n } from '../../platform/i18n/i18n';
import { serverAgeDays } from '../serverRecords';
import './serverDisplay.css';

const count = (value: number | string | undefined) => Number(value ?? 0) || 0;

/** The member, online and age counters: one line in a card, three tiles on the preview. */
export function ServerMetrics({ server, variant = 'tiles' }: { server: Server; variant?: 'tiles' | 'inline' }) {
  const { t } = useTranslation(undefined, { i18n });
  const members = count(server.member_count);
  const online = count(server.online_count);
  if (variant === 'inline') {
    return (
      <span className="ServerMetrics-inline">
        {t('home.card.members', { count: members, n: members })} · {t('home.card.online', { count: online, n: online })}
      </span>
    );
  }
  const age = serverAgeDays(server.created_at);
  return (
    <div className="ServerMetrics-tiles">
      <div className="ServerMetrics-tile">
        <span className="ServerMetrics-value">{members}</span>
        <span className="ServerMetrics-label">{t('home.metrics.members', { count: members })}</span>
      </div>
      <div className="ServerMetrics-tile">
        <span className="ServerMetrics-value" data-online="">
          {online}
        </span>
        <span className="ServerMetrics-label">{t('home.metrics.online', { count: online })}</span>
      </div>
      <div className="ServerMetrics-tile">
        <span className="ServerMetrics-value">{age}</span>
        <span className="ServerMetrics-label">{t('home.metrics.ageDays', { count: age })}</span>
      </div>
    </div>
  );
}
