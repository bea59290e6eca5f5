import { useNavigate } from 'react-router';
import { useTranslation } from 'react-i18next';
import type { ServerChannel } from '../../data/stores/useChannelsStore';
import { i18n } from '../../platform/i18n/i18n';
import { RichTranslation } from '../../platform/i18n/RichTranslation';
import { confirm, useLayersStore } from '../../ui/modal';
import { deleteChannel } from '../channels';
import { channelTypeToKind } from './channelFormRules';
import { useRouteParam } from './useRouteParam';
import './channelForms.css';

type DeleteTexts = 'channelSettings' | 'roomSettings';

/** Asks, deletes, and leaves the deleted place when it is the open one; a refusal is told in a notice. */
function useDeleteFlow(texts: DeleteTexts, openId: string | undefined, leaveTo: (channel: ServerChannel) => string) {
  const { t } = useTranslation(undefined, { i18n });
  const navigate = useNavigate();
  return async (channel: ServerChannel) => {
    const textOnly = texts === 'channelSettings' && channelTypeToKind(channel.type) === 'text';
    const confirmed = await confirm({
      variant: 'danger',
      title: (
        <RichTranslation
          i18nKey={`${texts}.deleteConfirm.${textOnly ? 'titleText' : 'title'}`}
          values={{ name: channel.name ?? '' }}
          components={{ accent: <span className="ChannelForm-accent" /> }}
        />
      ),
      description: t(`${texts}.deleteConfirm.${textOnly ? 'descriptionText' : 'description'}`),
      confirmLabel: t(`${texts}.deleteConfirm.confirmButton`),
      cancelLabel: t(`${texts}.deleteConfirm.cancelButton`),
    });
    if (!confirmed) return;
    try {
      await deleteChannel(channel);
    } catch (error) {
      await confirm({
        title: t(`${texts}.deleteConfirm.errorTitle`),
        description: error instanceof Error ? error.message : String(error),
        confirmLabel: t(`${texts}.deleteConfirm.errorButton`),
        showCancel: false,
      });
      return;
    }
    useLayersStore.getState().clear();
    if (openId === channel.id) void navigate(leaveTo(channel), { replace: true });
  };
}

export function useDeleteChannel(): (channel: ServerChannel) => Promise<void> {
  return useDeleteFlow('channelSettings', useRouteParam('channelId'), (channel) => `/${channel.server_id}`);
}

export function useDeleteRoom(): (room: ServerChannel) => Promise<void> {
  return useDeleteFlow('roomSettings', useRouteParam('roomId'), (room) => `/${room.server_id}/${room.parent_id}`);
}
