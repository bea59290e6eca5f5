import { useForm } from 'react-hook-form';
import { useTranslation } from 'react-i18next';
import type { ServerChannel } from '../../data/stores/useChannelsStore';
import { i18n } from '../../platform/i18n/i18n';
import { Button, DangerTextButton } from '../../ui/buttons';
import { useLayersStore } from '../../ui/modal';
import { updateChannel } from '../channels';
import { ChannelForm } from './ChannelForm';
import { channelChangeSet, channelFormValues, type ChannelFormValues } from './channelFormRules';
import { useDeleteChannel } from './useDeleteChannel';

/** Changes a channel: only what the user changed is sent. */
export function ChannelSettingsForm({ channel }: { channel: ServerChannel }) {
  const { t } = useTranslation(undefined, { i18n });
  const form = useForm<ChannelFormValues>({ mode: 'onSubmit', defaultValues: channelFormValues(channel) });
  const deleteChannel = useDeleteChannel();
  const close = () => useLayersStore.getState().hide();

  const submit = async (values: ChannelFormValues) => {
    const changes = channelChangeSet(values, form.formState.dirtyFields);
    if (Object.keys(changes).length === 0) return close();
    try {
      await updateChannel(channel, changes);
      close();
    } catch (error) {
      form.setError('root', { message: error instanceof Error ? error.message : String(error) });
    }
  };

  const busy = form.formState.isSubmitting;
  return (
    <ChannelForm form={form} mode="settings" onSubmit={submit}>
      <DangerTextButton onClick={() => void deleteChannel(channel)}>{t('channelSettings.deleteButton')}</DangerTextButton>
      <div className="ChannelForm-pair">
        <Button type="button" variant="outlined" onClick={close}>
          {t('channelSettings.cancelButton')}
        </Button>
        <Button type="submit" disabled={busy}>
          {t(busy ? 'channelSettings.submitButtonLoading' : 'channelSettings.submitButton')}
        </Button>
      </div>
    </ChannelForm>
  );
}
