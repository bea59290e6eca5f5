import { useEffect, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { Link } from 'react-router';
import { ApiError, ApiErrorCode } from '../../data/api/apiErrors';
import { utcOffsetLabel } from '../../data/dates/timeZones';
import { setServerMuted, useServerNotificationsEnabled } from '../../data/notifications/notificationSettings';
import { hasPermission, Permission } from '../../data/permissions/permission';
import { useSessionStore } from '../../data/session/useSessionStore';
import { i18n } from '../../platform/i18n/i18n';
import { Spinner } from '../../ui/loaders';
import { confirm } from '../../ui/modal';
import { CopyField, SettingsGroup, SettingsRow } from '../../ui/rows';
import { Button } from '../../ui/buttons/Button';
import { Switch } from '../../ui/fields';
import { Toast } from '../../ui/toast';
import { MemberCount } from '../display/MemberCount';
import { ServerAvatar } from '../display/ServerAvatar';
import { ServerCover } from '../display/ServerCover';
import { ServerEventCard } from '../events/ServerEventCard';
import { loadServerEvents, useServerEventsStatus, useUpcomingServerEvents } from '../serverEvents';
import { markServerLeft } from '../serverMemberships';
import { fetchServer, leaveServer } from '../serversApi';
import { useServer } from '../useMyServers';

export const PANEL_EVENTS_LIMIT = 5;

interface ServerPanelProps {
  serverId: string;
  loadedMemberCount: number;
  onOpenMembers: () => void;
  onOpenEvents: () => void;
  onInvite: () => void;
  onOpenSettings: () => void;
  onAddCover: () => void;
}

type Refresh = 'loading' | 'ready' | 'failed';

/** The root screen of the server page's right panel: the server's head, settings rows and upcoming events. */
export function ServerPanel({ serverId, loadedMemberCount, onOpenMembers, onOpenEvents, onInvite, onOpenSettings, onAddCover }: ServerPanelProps) {
  const { t } = useTranslation(undefined, { i18n });
  const server = useServer(serverId);
  const myId = useSessionStore((state) => (state.me ? String(state.me.id) : null));
  const notificationsOn = useServerNotificationsEnabled(serverId);
  const eventsStatus = useServerEventsStatus(serverId);
  const upcoming = useUpcomingServerEvents(serverId);
  const [refresh, setRefresh] = useState<Refresh>('loading');
  const [leaveError, setLeaveError] = useState<'owner' | 'generic' | null>(null);
  const [notificationsError, setNotificationsError] = useState(false);

  useEffect(() => {
    if (eventsStatus === 'idle') void loadServerEvents(serverId);
  }, [serverId, eventsStatus]);

  useEffect(() => {
    let current = true;
    setRefresh('loading');
    fetchServer(serverId).then(
      () => current && setRefresh('ready'),
      (error: unknown) => {
        console.error('fetchServer failed', error);
        if (current) setRefresh('failed');
      },
    );
    return () => {
      current = false;
    };
  }, [serverId]);

  if (!server) return <Spinner />;
  const isOwner = myId !== null && myId === String(server.owner_id);
  const total = server.member_count ?? loadedMemberCount;
  const offset = server.timezone ? utcOffsetLabel(server.timezone) : null;

  const leave = async () => {
    const confirmed = await confirm({
      title: t('serverPanel.leaveConfirmTitle'),
      description: t('serverPanel.leaveConfirmDescription'),
      confirmLabel: t('serverPanel.leaveConfirmAction'),
      cancelLabel: t('serverPanel.leaveConfirmCancel'),
      variant: 'danger',
    });
    if (!confirmed) return;
    setLeaveError(null);
    try {
      await leaveServer(serverId);
    } catch (error) {
      const code = error instanceof ApiError ? error.code : undefined;
      if (code === ApiErrorCode.NOT_FOUND) markServerLeft(serverId);
      else setLeaveError(code === ApiErrorCode.FAILED_PRECONDITION ? 'owner' : 'generic');
    }
  };

  const switchNotifications = (on: boolean) => {
    setNotificationsError(false);
    setServerMuted(serverId, !on).catch((error: unknown) => {
      console.error('setServerMuted failed', error);
      setNotificationsError(true);
    });
  };

  return (
    <div className="ServerPanel">
      <div className="ServerPanel-head">
        <div className="ServerPanel-cover">{refresh === 'loading' ? null : <ServerCover server={server} patternWidth={480} />}</div>
        {refresh === 'ready' && !server.cover && hasPermission(server.permissions, Permission.ManageServer) && (
          <Button variant="outlined" size="md" className="ServerPanel-addCover" onClick={onAddCover}>
            {t('serverPanel.addCover')}
          </Button>
        )}
        <ServerAvatar server={server} size={80} className="ServerPanel-avatar" />
      </div>
      <div className="ServerPanel-title">
        <h2 className="ServerPanel-name">{server.name}</h2>
        {server.vornid && <CopyField text={`@${server.vornid}`} copyLabel={t('serverPanel.copyVornId')} size="sm" />}
        <div className="ServerPanel-links">
          <Link to={`/servers/${serverId}`} className="ServerPanel-pageLink">
            {t('serverPanel.toServerPage')}
          </Link>
          {offset && <span className="ServerPanel-zone">{offset}</span>}
        </div>
      </div>
      <SettingsGroup>
        <SettingsRow
          label={t('serverPanel.notifications')}
          iconName="notifications"
          right={<Switch checked={notificationsOn} onChange={switchNotifications} label={t('serverPanel.notifications')} />}
        />
        <SettingsRow
          label={t('serverPanel.members')}
          iconName="group"
          right={<MemberCount total={total} online={server.online_count} />}
          chevron
          onClick={onOpenMembers}
        />
        <SettingsRow label={t('serverPanel.invite')} iconName="invite" onClick={onInvite} />
        <SettingsRow label={t('serverPanel.settings')} iconName="switch" onClick={onOpenSettings} />
        {!isOwner && <SettingsRow label={t('serverPanel.leave')} iconName="callend" danger onClick={() => void leave()} />}
      </SettingsGroup>
      <SettingsGroup>
        <SettingsRow
          label={t('serverPanel.events')}
          iconName="calendar"
          right={eventsStatus === 'idle' || eventsStatus === 'loading' ? <Spinner size={13} /> : <span>{upcoming.length}</span>}
          chevron
          onClick={onOpenEvents}
        />
        {eventsStatus === 'denied' && <p className="ServerPanel-note">{t('events.noAccess')}</p>}
        {eventsStatus === 'error' && <p className="ServerPanel-note">{t('events.loadError')}</p>}
        {eventsStatus === 'ready' && upcoming.length === 0 && <p className="ServerPanel-note">{t('events.empty')}</p>}
        {eventsStatus === 'ready' && upcoming.length > 0 && (
          <ul
            className="ServerPanel-events"
            role="button"
            tabIndex={0}
            aria-label={t('serverPanel.events')}
            onClick={onOpenEvents}
            onKeyDown={(event) => {
              if (event.key !== 'Enter' && event.key !== ' ') return;
              event.preventDefault();
              onOpenEvents();
            }}
          >
            {upcoming.slice(0, PANEL_EVENTS_LIMIT).map((event, i) => (
              <li key={event.id}>
                <ServerEventCard event={event} timeZone={server.timezone} highlighted={i === 0} compact />
              </li>
            ))}
          </ul>
        )}
      </SettingsGroup>
      <Toast open={notificationsError} variant="error" message={t('serverPanel.notificationsError')} onClose={() => setNotificationsError(false)} />
      <Toast
        open={leaveError !== null}
        variant="error"
        message={t(leaveError === 'owner' ? 'serverPanel.leaveOwnerError' : 'serverPanel.leaveError')}
        onClose={() => setLeaveError(null)}
      />
    </div>
  );
}
