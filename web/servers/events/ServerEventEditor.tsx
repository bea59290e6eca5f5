import { useEffect, useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { useServerEventsStore, type ServerEventView } from '../../data/stores/useServerEventsStore';
import { i18n } from '../../platform/i18n/i18n';
import { confirm } from '../../ui/modal';
import { createServerEvent, deleteServerEvent, updateServerEvent, type ServerEventFields } from '../serverEvents';
import { serverEventErrorKind } from './eventRules';
import { ServerEventForm } from './ServerEventForm';

export type EventEditorTarget = { mode: 'create' } | { mode: 'edit'; event: ServerEventView };

interface ServerEventEditorProps {
  serverId: string;
  timeZone: string | null | undefined;
  target: EventEditorTarget;
  onClose: () => void;
}

/** The event dialog with its saves, deletion and the service's refusals. */
export function ServerEventEditor({ serverId, timeZone, target, onClose }: ServerEventEditorProps) {
  const { t } = useTranslation(undefined, { i18n });
  const [error, setError] = useState<string | null>(null);
  const [gone, setGone] = useState(false);
  const [deleting, setDeleting] = useState(false);
  const deletingRef = useRef(false);
  const event = target.mode === 'edit' ? target.event : undefined;
  const stillThere = useServerEventsStore((state) => !event || (state.byServerId[serverId] ?? []).some((held) => held.id === event.id));
  const store = () => useServerEventsStore.getState();

  // Deleted elsewhere while the dialog is open.
  useEffect(() => {
    if (!stillThere && !deletingRef.current) setGone(true);
  }, [stillThere]);

  const markGone = () => {
    if (event) store().remove(serverId, event.id);
    setGone(true);
  };

  const submit = async (fields: ServerEventFields) => {
    if (gone || deletingRef.current) return;
    setError(null);
    try {
      const saved = event ? await updateServerEvent(serverId, event.id, fields) : await createServerEvent(serverId, fields);
      store().upsert(saved);
      onClose();
    } catch (failure) {
      console.error('save server event failed', failure);
      const kind = serverEventErrorKind(failure);
      if (kind === 'gone' && event) return markGone();
      setError(t(kind === 'denied' && !event ? 'events.errors.createDenied' : `events.errors.${kind}`));
    }
  };

  const remove = async () => {
    if (!event || gone || deletingRef.current) return;
    const confirmed = await confirm({
      variant: 'danger',
      title: (
        <>
          {t('events.confirmDelete.titlePrefix')}
          <span className="ServerEventForm-accent">{event.name}</span>
          {t('events.confirmDelete.titleSuffix')}
        </>
      ),
      description: t('events.confirmDelete.description'),
      confirmLabel: t('events.confirmDelete.confirm'),
      cancelLabel: t('events.cancel'),
    });
    if (!confirmed) return;
    setError(null);
    deletingRef.current = true;
    setDeleting(true);
    try {
      await deleteServerEvent(serverId, event.id);
      store().remove(serverId, event.id);
      onClose();
    } catch (failure) {
      console.error('delete server event failed', failure);
      const kind = serverEventErrorKind(failure);
      if (kind === 'gone') {
        store().remove(serverId, event.id);
        onClose();
      } else setError(t(`events.errors.${kind}`));
    } finally {
      deletingRef.current = false;
      setDeleting(false);
    }
  };

  return (
    <ServerEventForm
      mode={target.mode}
      timeZone={timeZone}
      initial={event}
      onSubmit={submit}
      onClose={onClose}
      onDelete={event ? () => void remove() : undefined}
      submitError={gone ? t('events.errors.gone') : error}
      disabled={gone || deleting}
    />
  );
}
