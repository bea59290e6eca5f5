import { useTranslation } from 'react-i18next';
import { i18n } from '../platform/i18n/i18n';
import { Button } from '../ui/buttons/Button';
import { ControlIcon } from '../ui/icons/ControlIcon';
import { WaveLoader } from '../ui/loaders/WaveLoader';
import { StateMessage } from '../ui/placeholders/StateMessage';
import { ServerAvatar } from '../servers/display/ServerAvatar';
import { ServerCover } from '../servers/display/ServerCover';
import { ServerMetrics } from '../servers/display/ServerMetrics';
import { ServerPrivacyBadge } from '../servers/display/ServerPrivacyBadge';
import { ServerTagList } from '../servers/display/ServerTagList';
import { ServerJoinAction } from './ServerJoinAction';
import { useServerPreview } from './useServerPreview';
import './catalogue.css';

/** A server's page before joining: cover, head, counters, description and games, with the join action. */
export function ServerPreview({ serverId, onBack }: { serverId: string; onBack: () => void }) {
  const { t } = useTranslation(undefined, { i18n });
  const { status, server, reload } = useServerPreview(serverId);
  const back = (
    <Button variant="outlined" size="md" className="ServerPreview-back" onClick={onBack}>
      <ControlIcon name="left" size="sm" />
      {t('home.preview.back')}
    </Button>
  );
  const backAction = { label: t('home.preview.back'), onClick: onBack };

  if (status === 'loading') {
    return (
      <div className="ServerPreview">
        <div className="ServerPreview-bar">{back}</div>
        <div className="ServerCatalog-loading">
          <WaveLoader />
        </div>
      </div>
    );
  }
  if (status === 'not-found') {
    return (
      <div className="ServerPreview">
        <div className="ServerPreview-bar">{back}</div>
        <StateMessage message={t('home.preview.unavailable')} secondaryAction={backAction} />
      </div>
    );
  }
  if (status === 'error' || !server) {
    return (
      <div className="ServerPreview">
        <div className="ServerPreview-bar">{back}</div>
        <StateMessage message={t('home.preview.loadError')} action={{ label: t('home.catalog.refresh'), onClick: reload }} secondaryAction={backAction} />
      </div>
    );
  }
  return (
    <div className="ServerPreview">
      <ServerCover server={server} patternWidth={960} className="ServerPreview-cover" />
      <div className="ServerPreview-column">
        <div className="ServerPreview-actions">
          {back}
          <ServerJoinAction server={server} variant="page" />
        </div>
        <div className="ServerPreview-head">
          <ServerAvatar server={server} size={96} />
          <h1 className="ServerPreview-name">{server.name}</h1>
          <ServerPrivacyBadge server={server} />
        </div>
        <ServerMetrics server={server} />
        {server.description && (
          <section className="ServerPreview-section">
            <h2>{t('home.preview.about')}</h2>
            <p className="ServerPreview-description">{server.description}</p>
          </section>
        )}
        {server.tags && server.tags.length > 0 && (
          <section className="ServerPreview-section">
            <h2>{t('home.preview.gamesTitle')}</h2>
            <ServerTagList tags={server.tags} />
          </section>
        )}
      </div>
    </div>
  );
}
