import { useEffect, useRef, useState } from 'react';
import { useNavigate, useParams } from 'react-router';
import { useMembershipsStore } from '../data/stores/useMembershipsStore';
import { confirm } from '../ui/modal/confirmDialogStore';
import { useSettingsModalStore } from '../ui/modal/settingsModalStore';
import type { ToastVariant } from '../ui/toast/Toast';
import { defaultIconColor } from '../ui/image/iconCatalog';
import { isPrivateServer, serverCoverUrl, serverIconUrl } from '../servers/serverRecords';
import { deleteServer, fetchServer, updateServer } from '../servers/serversApi';
import { useServer } from '../servers/useMyServers';
import { coverChange, descriptionChange, iconSpriteChange, nameChange, tagsChange, type ServerChange } from './generalSettingsChanges';
import { deletionQuestion } from './deletionQuestion';
import { t } from '../platform/i18n/i18n';

interface ToastState {
  open: boolean;
  message: string;
  variant: ToastVariant;
}

const privacyQuestion = (makePrivate: boolean) =>
  makePrivate
    ? {
        title: t('serverSettings.general.makePrivateTitle'),
        description: t('serverSettings.general.makePrivateDescription'),
      }
    : {
        title: t('serverSettings.general.makePublicTitle'),
        description: t('serverSettings.general.makePublicDescription'),
      };

/** The general tab of the server of the current route: its fields, each saved on its own as it changes. */
export function useServerGeneralSettings() {
  const { serverId = '' } = useParams();
  const navigate = useNavigate();
  const server = useServer(serverId);
  const [ready, setReady] = useState(false);
  const [name, setName] = useState('');
  const [description, setDescription] = useState('');
  const [tags, setTags] = useState<string[]>([]);
  const [pickedCover, setPickedCover] = useState<string | null>(null);
  const [coverRemoved, setCoverRemoved] = useState(false);
  const [iconId, setIconId] = useState('bookmark');
  const [iconColor, setIconColor] = useState(defaultIconColor);
  const [uploadedIcon, setUploadedIcon] = useState<string | null>(null);
  const [isPrivate, setIsPrivate] = useState<boolean | null>(null);
  const [timezone, setTimezone] = useState<string | null>(null);
  const [toast, setToast] = useState<ToastState>({ open: false, message: '', variant: 'error' });
  const loadedFor = useRef<string | null>(null);

  useEffect(() => {
    if (!serverId) return;
    fetchServer(serverId).catch((error: unknown) => console.error('fetchServer failed', error));
  }, [serverId]);

  // The fields are taken from the record once; later changes of the record leave them alone.
  useEffect(() => {
    if (!server || loadedFor.current === server.id) return;
    loadedFor.current = server.id;
    setName(server.name ?? '');
    setDescription(server.description ?? '');
    setTags(server.tags ?? []);
    if (server.icon_sprite?.icon_id) {
      setIconId(server.icon_sprite.icon_id);
      setIconColor(server.icon_sprite.icon_color || defaultIconColor);
    }
    setReady(true);
  }, [server]);
  useEffect(() => {
    if (isPrivate === null && server?.visibility !== undefined) setIsPrivate(isPrivateServer(server));
  }, [server, isPrivate]);
  useEffect(() => {
    if (timezone === null && server?.timezone) setTimezone(server.timezone);
  }, [server, timezone]);

  const showError = (message: string) => setToast({ open: true, message, variant: 'error' });
  const save = async (change: ServerChange): Promise<boolean> => {
    try {
      await updateServer(serverId, change);
      return true;
    } catch (error) {
      console.error('updateServer failed', error);
      showError(t('serverSettings.general.saveFailed'));
      return false;
    }
  };
  const saveIf = (change: ServerChange | null) => {
    if (change) void save(change);
  };

  return {
    ready: ready && Boolean(server) && serverId !== '',
    server,
    name,
    description,
    tags,
    iconId,
    iconColor,
    isPrivate: isPrivate ?? false,
    timezone,
    toast,
    closeToast: () => setToast((current) => ({ ...current, open: false })),
    coverUrl: pickedCover ?? (coverRemoved ? undefined : serverCoverUrl(serverId, server?.cover)),
    avatarUrl: uploadedIcon ?? (server?.icon_sprite ? undefined : serverIconUrl(serverId, server?.icon)),
    setName,
    setDescription,
    saveName: () => saveIf(nameChange(name, server?.name)),
    saveDescription: () => saveIf(descriptionChange(description, server?.description)),
    changeIcon: (nextId: string, nextColor: string) => {
      setIconId(nextId);
      setIconColor(nextColor);
      setUploadedIcon(null);
      void save(iconSpriteChange(nextId, nextColor));
    },
    changeAvatar: (dataUrl: string) => {
      setUploadedIcon(dataUrl);
      void save({ icon: dataUrl });
    },
    changeCover: (dataUrl: string) => {
      setPickedCover(dataUrl);
      setCoverRemoved(false);
      void save(coverChange(dataUrl));
    },
    removeCover: () => {
      setPickedCover(null);
      setCoverRemoved(true);
      void save(coverChange(null));
    },
    changeTags: (next: string[]) => {
      setTags(next);
      void save(tagsChange(next));
    },
    changeTimezone: async (zone: string) => {
      if (zone === timezone) return;
      const former = timezone;
      setTimezone(zone);
      if (!(await save({ timezone: zone }))) setTimezone(former);
    },
    changePrivacy: async (makePrivate: boolean) => {
      const yes = await confirm({ ...privacyQuestion(makePrivate), confirmLabel: t('serverSettings.general.privacyConfirm'), cancelLabel: t('kit.cancel') });
      if (!yes) return;
      const former = isPrivate;
      setIsPrivate(makePrivate);
      if (!(await save({ visibility: makePrivate ? 2 : 1 }))) setIsPrivate(former);
    },
    remove: async () => {
      if (!server) return;
      const yes = await confirm({ ...deletionQuestion(server), confirmLabel: t('serverSettings.general.deleteConfirm'), cancelLabel: t('kit.cancel'), variant: 'danger' });
      if (!yes) return;
      try {
        await deleteServer(serverId);
      } catch (error) {
        console.error('deleteServer failed', error);
        showError(t('serverSettings.general.deleteFailed'));
        return;
      }
      useSettingsModalStore.getState().hide();
      const next = useMembershipsStore.getState().ids[0];
      void navigate(next ? `/${next}` : '/home', { replace: true });
    },
  };
}
