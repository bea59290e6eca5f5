import { useRef, useState } from 'react';
import { useNavigate } from 'react-router';
import { useTranslation } from 'react-i18next';
import { useServersStore, type Server } from '../data/stores/useServersStore';
import { i18n } from '../platform/i18n/i18n';
import { Button } from '../ui/buttons/Button';
import { confirm } from '../ui/modal/confirmDialogStore';
import { useLayersStore } from '../ui/modal/layersStore';
import { Toast } from '../ui/toast/Toast';
import { requestToJoin, withdrawJoinRequest } from '../serverSettings/joinRequests/joinRequestsApi';
import { addMembership } from '../servers/serverMemberships';
import { JoinRequestStatus, serverJoinState } from '../servers/serverRecords';
import { fetchServer, joinServer } from '../servers/serversApi';
import { AppliedNotice } from './AppliedNotice';
import { updateServerViewer } from './serverViewer';

interface ServerJoinActionProps {
  server: Server;
  variant?: 'card' | 'page';
}

const refetch = (serverId: string) => fetchServer(serverId).catch(() => undefined);

/** Joins a public server, applies to a private one, withdraws a pending application, or says the user is blocked. */
export function ServerJoinAction({ server, variant = 'card' }: ServerJoinActionProps) {
  const { t } = useTranslation(undefined, { i18n });
  const navigate = useNavigate();
  const [busy, setBusy] = useState(false);
  const busyRef = useRef(false);
  const [failed, setFailed] = useState(false);
  const state = serverJoinState(server);

  const run = async (action: () => Promise<void>) => {
    if (busyRef.current) return;
    busyRef.current = true;
    setBusy(true);
    try {
      await action();
    } catch (error) {
      console.error('join action failed', error);
      setFailed(true);
    } finally {
      busyRef.current = false;
      setBusy(false);
    }
  };

  const join = () =>
    run(async () => {
      await joinServer(server.id);
      const stored = useServersStore.getState().getById(server.id) ?? server;
      useServersStore.getState().addOrUpdate({ ...stored, viewer: { ...stored.viewer, is_member: true } });
      addMembership(server.id);
      void navigate(`/${server.id}`);
    });

  const apply = () =>
    run(async () => {
      await requestToJoin(server.id);
      updateServerViewer(server.id, { request_status: JoinRequestStatus.Pending });
      const layers = useLayersStore.getState();
      const id = layers.show(<AppliedNotice onClose={() => useLayersStore.getState().close(id)} />, { closeOnEsc: true, closeOnOverlayClick: true });
      void refetch(server.id);
    });

  const withdraw = async () => {
    if (busyRef.current) return;
    const yes = await confirm({
      title: t('home.action.cancelConfirmTitle', { name: server.name ?? '', interpolation: { escapeValue: false } }),
      description: t('home.action.cancelConfirmDescription'),
      confirmLabel: t('home.action.cancelConfirmYes'),
      cancelLabel: t('home.action.cancelConfirmBack'),
      variant: 'danger',
    });
    if (!yes) return;
    await run(async () => {
      await withdrawJoinRequest(server.id);
      updateServerViewer(server.id, { request_status: JoinRequestStatus.Withdrawn });
      void refetch(server.id);
    });
  };

  const toast = <Toast open={failed} variant="error" message={t('home.action.genericError')} onClose={() => setFailed(false)} />;
  const filled = variant === 'page' ? 'filled' : 'outlined';
  switch (state) {
    case 'open':
      return null;
    case 'blocked':
      return <span className="ServerJoinAction-blocked">{t('home.action.blocked')}</span>;
    case 'pending':
      return (
        <span className="ServerJoinAction" data-variant={variant}>
          <span className="ServerJoinAction-pending">{t('home.action.pending')}</span>
          <Button variant="outlined" size="md" disabled={busy} onClick={() => void withdraw()}>
            {t('home.action.cancel')}
          </Button>
          {toast}
        </span>
      );
    default:
      return (
        <span className="ServerJoinAction" data-variant={variant}>
          <Button variant={filled} size="md" disabled={busy} onClick={() => void (state === 'apply' ? apply() : join())}>
            {t(state === 'apply' ? 'home.action.apply' : 'home.action.join')}
          </Button>
          {toast}
        </span>
      );
  }
}
