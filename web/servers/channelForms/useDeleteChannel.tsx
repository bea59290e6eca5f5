import { useTranslation } from 'react-i18next';
import { serviceErrorText } from '../../data/api/serviceErrorText';
import type { ServerChannel } from '../../data/stores/useChannelsStore';
import { i18n } from '../../platform/i18n/i18n';
import { RichTranslation } from '../../platform/i18n/RichTranslation';
import { confirm, useLayersStore } from '../../ui/modal';
import { deleteChannel } from '../channels';
import { channelTypeToKind } from './channelFormRules';
import './channelForms.css';

type DeleteTexts = 'channelSettings' | 'roomSettings';

/** Asks and deletes; a refusal is told in a notice. The server page leaves the place when it was the open one. */
function useDeleteFlow(texts: DeleteTexts) {
  const { t } = useTranslation(undefined, { i18n });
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
        description: serviceErrorText(error, t('serviceErrors.generic'), 'deleting the channel'),
        confirmLabel: t(`${texts}.deleteConfirm.errorButton`),
        showCancel: false,
      });
      return;
    }
    useLayersStore.getState().clear();
  };
}

export function useDeleteChannel(): (channel: ServerChannel) => Promise<void> {
  return useDeleteFlow('channelSettings');
}

export function useDeleteRoom(): (room: ServerChannel) => Promise<void> {
  return useDeleteFlow('roomSettings');
}
