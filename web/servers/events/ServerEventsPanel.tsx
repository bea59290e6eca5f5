import { useEffect, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { hasPermission, Permission } from '../../data/permissions/permission';
import { i18n } from '../../platform/i18n/i18n';
import { Spinner } from '../../ui/loaders';
import { StateMessage } from '../../ui/placeholders';
import { SettingsRow } from '../../ui/rows';
import { loadServerEvents, markServerEventsSeen, useServerEventsStatus, useUpcomingServerEvents } from '../serverEvents';
import { useServer } from '../useMyServers';
import { ServerEventCard } from './ServerEventCard';
import { ServerEventEditor, type EventEditorTarget } from './ServerEventEditor';
import './events.css';

/** The events screen of the server panel: upcoming events, and for managers the editor. */
export function ServerEventsPanel({ serverId, active }: { serverId: string; active: boolean }) {
  const { t } = useTranslation(undefined, { i18n });
  const server = useServer(serverId);
  const upcoming = useUpcomingServerEvents(serverId);
  const status = useServerEventsStatus(serverId);
  const canManage = hasPermission(server?.permissions, Permission.ManageEvents);
  const [target, setTarget] = useState<EventEditorTarget | null>(null);

  useEffect(() => {
    if (status === 'idle') void loadServerEvents(serverId);
  }, [serverId, status]);

  useEffect(() => {
    if (active && status === 'ready') markServerEventsSeen(serverId);
  }, [active, status, serverId, upcoming]);

  const content = () => {
    if (status === 'denied') return <StateMessage message={t('events.noAccess')} />;
    if (status === 'error') return <StateMessage message={t('events.loadError')} action={{ label: t('serverPanel.retry'), onClick: () => void loadServerEvents(serverId) }} />;
    if (status === 'idle' || status === 'loading') {
      return (
        <div className="ServerEventsPanel-spinner">
          <Spinner />
        </div>
      );
    }
    if (upcoming.length === 0) return <StateMessage message={t(canManage ? 'events.empty' : 'events.emptyMember')} />;
    return (
      <ul className="ServerEventsPanel-list">
        {upcoming.map((event, index) => (
          <li key={event.id}>
            <ServerEventCard
              event={event}
              timeZone={server?.timezone}
              highlighted={index === 0}
              onEdit={canManage ? () => setTarget({ mode: 'edit', event }) : undefined}
            />
          </li>
        ))}
      </ul>
    );
  };

  return (
    <div className="ServerEventsPanel">
      {canManage && status !== 'denied' && <SettingsRow label={t('events.add')} iconName="plus" onClick={() => setTarget({ mode: 'create' })} />}
      {content()}
      {target && <ServerEventEditor serverId={serverId} timeZone={server?.timezone} target={target} onClose={() => setTarget(null)} />}
    </div>
  );
}
