import type { KeyboardEvent, ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import type { Server } from '../../data/stores/useServersStore';
import { i18n } from '../../platform/i18n/i18n';
import { localeFlag } from '../gameTags';
import { isPrivateServer } from '../serverRecords';
import { ServerAvatar } from './ServerAvatar';
import { ServerCover } from './ServerCover';
import { ServerMetrics } from './ServerMetrics';
import { ServerTagList } from './ServerTagList';
import './serverDisplay.css';

interface ServerCardProps {
  server: Server;
  onOpen: () => void;
  /** The join action; its clicks and keys do not open the card. */
  actionSlot?: ReactNode;
}

/** A catalogue card: cover, avatar, name, counters, games and description; the whole card opens the server. */
export function ServerCard({ server, onOpen, actionSlot }: ServerCardProps) {
  const { t } = useTranslation(undefined, { i18n });
  const flag = localeFlag(server.preferred_locale);
  const keyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    if (event.target !== event.currentTarget || (event.key !== 'Enter' && event.key !== ' ')) return;
    event.preventDefault();
    onOpen();
  };
  const stop = (event: { stopPropagation: () => void }) => event.stopPropagation();
  return (
    <div className="ServerCard" role="button" tabIndex={0} aria-label={server.name} onClick={onOpen} onKeyDown={keyDown}>
      <ServerCover server={server} className="ServerCard-cover" />
      <div className="ServerCard-body">
        <div className="ServerCard-head">
          <ServerAvatar server={server} size={40} iconSize="md" />
          <div className="ServerCard-title">
            <span className="ServerCard-name">
              <span className="ServerCard-name-text">{server.name}</span>
              {flag && <span className="ServerCard-flag">{flag}</span>}
            </span>
            <span className="ServerCard-metrics">
              <ServerMetrics server={server} variant="inline" />
              {isPrivateServer(server) && ` · ${t('home.card.private')}`}
            </span>
          </div>
        </div>
        <ServerTagList tags={server.tags} />
        {server.description && <p className="ServerCard-description">{server.description}</p>}
        {actionSlot && (
          <div className="ServerCard-action" onClick={stop} onKeyDown={stop}>
            {actionSlot}
          </div>
        )}
      </div>
    </div>
  );
}
